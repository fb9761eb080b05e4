import Zidu.Match

// The trophy booster's two offers, as the popup before a match shows them.
BoosterOffers { name: "BeforeGameTrophy"; itemKey: "booster_Trophy"; offers: BeforeGameTrophyView {} }
