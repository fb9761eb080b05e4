<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fa" sourcelanguage="en">
<context><name/>
  <message id="ads.testAd"><source>Test ad</source><translation>آگهی آزمایشی</translation></message>
  <message id="ads.badge"><source>Ad</source><translation>آگهی</translation></message>
  <message id="ads.rewardIn"><source>Reward in %1 s</source><translation>جایزه تا %1 ثانیه دیگر</translation></message>
  <message id="ads.closeIn"><source>You can close it in %1 s</source><translation>تا %1 ثانیه دیگر می‌توانید آن را ببندید</translation></message>
  <message id="ads.rewardEarned"><source>Reward earned</source><translation>جایزه را گرفتید</translation></message>
  <message id="ads.consent.title"><source>Ads and your privacy</source><translation>آگهی‌ها و حریم خصوصی شما</translation></message>
  <message id="ads.consent.text"><source>Zidu is free because it shows ads. May we choose them by how you use the game? Either way you get the same game.</source><translation>زیدو رایگان است چون آگهی نشان می‌دهد. اجازه می‌دهید آگهی‌ها را بر پایهٔ بازی شما انتخاب کنیم؟ در هر دو حالت بازی همان است.</translation></message>
  <message id="ads.consent.agree"><source>Yes, personalised ads</source><translation>بله، آگهی‌های شخصی</translation></message>
  <message id="ads.consent.decline"><source>No, general ads</source><translation>نه، آگهی‌های عمومی</translation></message>
  <message id="housead.badge"><source>Our games</source><translation>بازی‌های ما</translation></message>
  <message id="housead.play"><source>Play now</source><translation>همین حالا بازی کنید</translation></message>
  <message id="housead.anar_pop"><source>Anar Pop</source><translation>انار پاپ</translation></message>
  <message id="housead.badbadak"><source>Badbadak</source><translation>بادبادک</translation></message>
  <message id="housead.caravansary"><source>Caravansary</source><translation>کاروانسرا</translation></message>
  <message id="housead.setareh_sail"><source>Setareh Sail</source><translation>بادبان ستاره</translation></message>
  <message id="housead.chaikhaneh"><source>Chaikhaneh</source><translation>چای‌خانه</translation></message>
  <message id="housead.kavir_rally"><source>Kavir Rally</source><translation>رالی کویر</translation></message>
  <message id="housead.bazaar_blocks"><source>Bazaar Blocks</source><translation>بلوک‌های بازار</translation></message>
  <message id="housead.golzar_words"><source>Golzar Words</source><translation>واژه‌های گلزار</translation></message>
  <message id="housead.mahtab_chess"><source>Mahtab Chess</source><translation>شطرنج مهتاب</translation></message>
  <message id="housead.fanus_puzzle"><source>Fanus Puzzle</source><translation>معمای فانوس</translation></message>
</context>
</TS>
