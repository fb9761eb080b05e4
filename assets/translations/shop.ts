<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fa" sourcelanguage="en">
<context><name/>
  <message id="shop.tab.backCard"><source>Cards</source><translation>کارت</translation></message>
  <message id="shop.tab.avatar"><source>Avatars</source><translation>آواتار</translation></message>
  <message id="shop.tab.frame"><source>Frames</source><translation>قاب</translation></message>
  <message id="shop.tab.background"><source>Tables</source><translation>میز</translation></message>
  <message id="shop.tab.emote"><source>Emotes</source><translation>شکلک</translation></message>
  <message id="shop.tab.chat"><source>Phrases</source><translation>پیام</translation></message>
  <message id="shop.tab.booster"><source>Boosters</source><translation>تقویتی</translation></message>
  <message id="shop.tab.currency"><source>Coins</source><translation>سکه</translation></message>
  <message id="shop.kind.backCard"><source>Card back</source><translation>پشت کارت</translation></message>
  <message id="shop.kind.avatar"><source>Avatar</source><translation>آواتار</translation></message>
  <message id="shop.kind.frame"><source>Frame</source><translation>قاب</translation></message>
  <message id="shop.kind.background"><source>Table</source><translation>میز بازی</translation></message>
  <message id="shop.kind.booster"><source>Booster</source><translation>تقویت‌کننده</translation></message>
  <message id="shop.kind.emote"><source>Emote</source><translation>شکلک</translation></message>
  <message id="shop.kind.chat"><source>Phrase</source><translation>پیام آماده</translation></message>
  <message id="shop.use"><source>Use</source><translation>انتخاب</translation></message>
  <message id="shop.selected"><source>Selected</source><translation>انتخاب شده</translation></message>
  <message id="shop.add"><source>Add</source><translation>افزودن</translation></message>
  <message id="shop.inDeck"><source>In your deck</source><translation>سر میز</translation></message>
  <message id="shop.pack"><source>Pack of %1</source><translation>%1 عدد</translation></message>
  <message id="shop.hours"><source>%1 h</source><translation>%1 ساعت</translation></message>
  <message id="shop.deck.emote"><source>Your deck: the emotes you take to the table</source><translation>شکلک‌هایی که سر میز همراه دارید</translation></message>
  <message id="shop.deck.chat"><source>Your deck: the phrases you take to the table</source><translation>پیام‌هایی که سر میز همراه دارید</translation></message>
  <message id="shop.buy"><source>Buy</source><translation>خرید</translation></message>
  <message id="shop.buyFor"><source>Buy for %1</source><translation>خرید با %1</translation></message>
  <message id="shop.unavailable"><source>Unavailable</source><translation>ناموجود</translation></message>
  <message id="shop.about.item"><source>Buy it once and it is yours for good.</source><translation>یک بار بخرید، برای همیشه مال شماست.</translation></message>
  <message id="shop.about.counted"><source>A pack of %1. Each boosts one match.</source><translation>بستهٔ %1تایی؛ هر کدام برای یک بازی.</translation></message>
  <message id="shop.about.timed"><source>Adds %1 h to your boost, which runs from now.</source><translation>%1 ساعت به زمان تقویت اضافه می‌کند؛ زمان از همین حالا می‌گذرد.</translation></message>
  <message id="shop.bought.item"><source>It's yours! Tap it in the shop to use it.</source><translation>مبارک باشد! برای استفاده، در فروشگاه روی آن بزنید.</translation></message>
  <message id="shop.bought.booster"><source>It's yours!</source><translation>مبارک باشد!</translation></message>
  <message id="shop.refused"><source>The purchase did not go through. You have paid nothing.</source><translation>خرید انجام نشد و چیزی از موجودی شما کم نشد.</translation></message>
  <message id="shop.notEnough.title"><source>Not enough!</source><translation>موجودی کم است</translation></message>
  <message id="shop.notEnough.text"><source>You don't have enough coins or gems for this.</source><translation>سکه یا الماس شما برای این کار کافی نیست.</translation></message>
  <message id="shop.notEnough.go"><source>Go to the shop</source><translation>رفتن به فروشگاه</translation></message>
  <message id="shop.packs.closed"><source>Packs cannot be bought on this device. Win matches to earn coins.</source><translation>خرید بسته روی این دستگاه ممکن نیست. با بردن بازی‌ها سکه به دست بیاورید.</translation></message>
  <message id="shop.packs.toman"><source>Packs are priced and paid for in rials.</source><translation>بهای بسته‌ها به ریال است و به ریال پرداخت می‌شود.</translation></message>
  <message id="shop.packs.dollar"><source>Packs are paid for in US dollars.</source><translation>بهای بسته‌ها به دلار پرداخت می‌شود.</translation></message>
  <message id="shop.notBought.title"><source>Not bought</source><translation>خرید انجام نشد</translation></message>
  <message id="shop.notBought.text"><source>Payment is not available right now. You have not been charged.</source><translation>در حال حاضر پرداخت ممکن نیست. مبلغی از شما کم نشده است.</translation></message>
  <message id="profile.guest"><source>Guest Player</source><translation>مهمان</translation></message>
  <message id="profile.nickname"><source>Your nickname</source><translation>نام شما</translation></message>
  <message id="profile.nickname.rule"><source>A nickname has 3 to 12 characters</source><translation>نام باید بین ۳ تا ۱۲ حرف باشد</translation></message>
  <message id="profile.save"><source>Save</source><translation>ذخیره</translation></message>
  <message id="profile.saved"><source>Your profile is saved</source><translation>پروفایل شما ذخیره شد</translation></message>
</context>
</TS>
