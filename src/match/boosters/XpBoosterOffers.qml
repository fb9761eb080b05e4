import Zidu.Match

// The experience booster's two offers, as the popup before a match shows them.
BoosterOffers { name: "BeforeGameXp"; itemKey: "booster_Xp"; offers: BeforeGameXpView {} }
