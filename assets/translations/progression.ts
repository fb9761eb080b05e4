<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fa" sourcelanguage="en">
<context><name/>
  <message id="tilePass.title"><source>Tile Pass</source><translation>پاس کاشی</translation></message>
  <message id="tilePass.left"><source>%1d %2h left</source><translation>%1 روز و %2 ساعت مانده</translation></message>
  <message id="tilePass.fuel"><source>%1 / %2</source><translation>%1 / %2</translation></message>
  <message id="tilePass.done"><source>All reached!</source><translation>همه رسیدند!</translation></message>
  <message id="tilePass.lastChance"><source>Last chance</source><translation>آخرین فرصت</translation></message>
  <message id="tilePass.lastChanceText"><source>The season is over. One last offer before the next one:</source><translation>فصل تمام شد. یک پیشنهاد آخر تا فصل بعد:</translation></message>
  <message id="tilePass.free"><source>Free</source><translation>رایگان</translation></message>
  <message id="tilePass.vip"><source>VIP</source><translation>ویژه</translation></message>
  <message id="tilePass.claim"><source>Claim</source><translation>دریافت</translation></message>
  <message id="tilePass.claimAll"><source>Claim all</source><translation>دریافت همه</translation></message>
  <message id="tilePass.onBoardingText"><source>Win matches to earn fuel. Fuel flies the plane from tile to tile, and every tile it reaches has a reward for you. Here is your first one!</source><translation>در بازی‌ها برنده شو تا سوخت بگیری. سوخت هواپیما را از خانه‌ای به خانهٔ بعد می‌برد و هر خانه‌ای که برسد جایزه‌ای برایت دارد. این اولین جایزه‌ات!</translation></message>
  <message id="tilePass.vipText"><source>Open the VIP rewards of every tile, also those already passed.</source><translation>جایزه‌های ویژهٔ همهٔ خانه‌ها را باز کن، حتی آن‌هایی که رد شده‌اند.</translation></message>
  <message id="tilePass.buyVip"><source>VIP pass</source><translation>بلیت ویژه</translation></message>
  <message id="tilePass.buySuperVip"><source>Super VIP pass</source><translation>بلیت فوق‌ویژه</translation></message>
  <message id="tilePass.buy"><source>Buy</source><translation>خرید</translation></message>
  <message id="tilePass.play"><source>Play</source><translation>بازی کن</translation></message>
  <message id="tilePass.superVip"><source>Super VIP</source><translation>فوق‌ویژه</translation></message>
  <message id="tilePass.nextTile"><source>Next: %1</source><translation>بعدی: %1</translation></message>
  <message id="TilePass.FreeLock"><source>Fly the plane to this tile, then claim its reward.</source><translation>هواپیما را به این خانه برسان و بعد جایزه‌اش را بگیر.</translation></message>
  <message id="TilePass.VIPLock"><source>A VIP reward: fly the plane to this tile to claim it.</source><translation>جایزهٔ ویژه: هواپیما را به این خانه برسان تا دریافتش کنی.</translation></message>
  <message id="TilePass.FreeClaim"><source>You have claimed this reward.</source><translation>این جایزه را گرفته‌ای.</translation></message>
  <message id="gift.title"><source>Daily gift</source><translation>هدیهٔ روزانه</translation></message>
  <message id="gift.day"><source>Day</source><translation>روز</translation></message>
  <message id="gift.shuffle"><source>Shuffle</source><translation>بُر بزن</translation></message>
  <message id="gift.choose"><source>Pick a card!</source><translation>یک کارت انتخاب کن!</translation></message>
  <message id="gift.comeBack"><source>Come back tomorrow!</source><translation>فردا دوباره سر بزن!</translation></message>
  <message id="gift.collect"><source>Collect</source><translation>دریافت</translation></message>
  <message id="gift.card"><source>Your card</source><translation>کارت تو</translation></message>
  <message id="gift.bonus"><source>Level bonus</source><translation>پاداش سطح</translation></message>
  <message id="gift.total"><source>Total</source><translation>مجموع</translation></message>
  <message id="gift.levelBonus"><source>Level %1 bonus</source><translation>پاداش سطح %1</translation></message>
  <message id="gift.next"><source>Next gift in</source><translation>تا هدیهٔ بعدی</translation></message>
  <message id="gift.streakEnds"><source>Streak ends in</source><translation>تا پایان زنجیره</translation></message>
  <message id="gift.daysAndHours"><source>%1d %2h</source><translation>%1 روز %2 ساعت</translation></message>
  <message id="CardGameDailyGift.CardGameNotificationTitle"><source>Your daily gift is here</source><translation>هدیهٔ روزانه‌ات رسید</translation></message>
  <message id="CardGameDailyGift.CardGameNotificationBody"><source>Pick a card and keep your streak going.</source><translation>یک کارت انتخاب کن تا زنجیره‌ات ادامه پیدا کند.</translation></message>
  <message id="level.number"><source>Level %1</source><translation>سطح %1</translation></message>
  <message id="level.max"><source>Top level</source><translation>بالاترین سطح</translation></message>
  <message id="reward.title"><source>Rewards</source><translation>جایزه‌ها</translation></message>
  <message id="reward.claim"><source>Tap to claim</source><translation>دریافت جایزه</translation></message>
  <message id="statistics.title"><source>Statistics</source><translation>آمار</translation></message>
  <message id="statistics.played"><source>Matches played</source><translation>بازی‌های انجام‌شده</translation></message>
  <message id="statistics.won"><source>Matches won</source><translation>بردها</translation></message>
  <message id="statistics.winRatio"><source>Win rate</source><translation>درصد برد</translation></message>
  <message id="statistics.longestStreak"><source>Longest streak</source><translation>بیشترین برد پیاپی</translation></message>
</context>
</TS>
