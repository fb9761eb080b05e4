<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fa" sourcelanguage="en">
<context><name/>
  <message id="maps.offline.title"><source>Play offline</source><translation>بازی آفلاین</translation></message>
  <message id="maps.online.title"><source>Play online</source><translation>بازی آنلاین</translation></message>
  <message id="maps.target"><source>First to %1</source><translation>تا %1 امتیاز</translation></message>
  <message id="maps.entry"><source>Entry</source><translation>ورودی</translation></message>
  <message id="maps.prize"><source>Prize</source><translation>جایزه</translation></message>
  <message id="maps.tilePass"><source>Tile pass</source><translation>پاس کاشی</translation></message>
  <message id="maps.botLevel"><source>Bot level</source><translation>سطح ربات‌ها</translation></message>
  <message id="maps.botLevel.1"><source>Beginner</source><translation>تازه‌کار</translation></message>
  <message id="maps.botLevel.2"><source>Skilled</source><translation>ماهر</translation></message>
  <message id="maps.botLevel.3"><source>Master</source><translation>استاد</translation></message>
  <message id="maps.play"><source>Play</source><translation>شروع بازی</translation></message>
  <message id="matchFound.searching"><source>Finding players…</source><translation>در جست‌وجوی بازیکن…</translation></message>
  <message id="matchFound.found"><source>The table is ready!</source><translation>میز آماده است!</translation></message>
  <message id="matchFound.us"><source>Your team</source><translation>تیم شما</translation></message>
  <message id="matchFound.them"><source>Opponents</source><translation>تیم حریف</translation></message>
  <message id="matchFound.versus"><source>VS</source><translation>در برابر</translation></message>
  <message id="matchFound.seconds"><source>%1 s</source><translation>%1 ثانیه</translation></message>
  <message id="matchFound.cancel"><source>Cancel</source><translation>انصراف</translation></message>
  <message id="resume.title"><source>Still your seat</source><translation>جای شما محفوظ است</translation></message>
  <message id="resume.text"><source>Your last match is not over yet. Go back to the table?</source><translation>بازی قبلی شما هنوز تمام نشده است. به میز برمی‌گردید؟</translation></message>
  <message id="resume.rejoin"><source>Rejoin</source><translation>ادامهٔ بازی</translation></message>
  <message id="resume.giveUp"><source>Give up the match</source><translation>انصراف از بازی</translation></message>
  <message id="rejoining.title"><source>Reconnecting</source><translation>اتصال دوباره</translation></message>
  <message id="rejoining.text"><source>Taking you back to your table…</source><translation>در حال بازگشت به میز…</translation></message>
  <message id="connectionProblem.title"><source>Connection lost</source><translation>ارتباط قطع شد</translation></message>
  <message id="connectionProblem.text"><source>We cannot reach the game server. Check your connection and try again.</source><translation>به سرور بازی دسترسی نداریم. اتصال خود را بررسی کنید و دوباره امتحان کنید.</translation></message>
  <message id="connectionProblem.menu"><source>Main menu</source><translation>منوی اصلی</translation></message>
  <message id="serverCheck.text"><source>Calling the server…</source><translation>در حال تماس با سرور…</translation></message>
  <message id="noInternet.title"><source>No connection</source><translation>اتصال برقرار نیست</translation></message>
  <message id="noInternet.text"><source>Online play needs a connection to the game server. Meanwhile, the bots are always up for a match.</source><translation>برای بازی آنلاین باید به سرور بازی وصل باشید. تا آن موقع، ربات‌ها همیشه آمادهٔ بازی‌اند.</translation></message>
  <message id="comingSoon.title"><source>Coming soon</source><translation>به‌زودی</translation></message>
  <message id="comingSoon.text"><source>We are still laying the carpet at this table. Try one of the others!</source><translation>هنوز داریم فرش این میز را پهن می‌کنیم. فعلاً یکی از میزهای دیگر را امتحان کنید!</translation></message>
</context>
</TS>
