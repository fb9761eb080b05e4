<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fa" sourcelanguage="en">
<context><name/>
  <message id="table.yourTurn"><source>Your turn</source><translation>نوبت شماست</translation></message>
  <message id="table.yourTurnFor"><source>Your turn · %1s</source><translation>نوبت شما، %1 ثانیه</translation></message>
  <message id="table.howToPlay"><source>Tap a card twice, or drag it to the table</source><translation>دو بار روی کارت بزنید یا آن را روی میز بکشید</translation></message>
  <message id="table.us"><source>Us</source><translation>ما</translation></message>
  <message id="table.them"><source>Them</source><translation>حریف</translation></message>
  <message id="table.tricks"><source>TRICKS</source><translation>دست‌ها</translation></message>
  <message id="table.points"><source>%1 / %2</source><translation>%1 از %2</translation></message>
  <message id="table.trump"><source>Trump</source><translation>زیدو</translation></message>
  <message id="table.unknownTrump"><source>?</source><translation>؟</translation></message>
  <message id="table.spades"><source>Spades</source><translation>پیک</translation></message>
  <message id="table.hearts"><source>Hearts</source><translation>دل</translation></message>
  <message id="table.clubs"><source>Clubs</source><translation>گشنیز</translation></message>
  <message id="table.diamonds"><source>Diamonds</source><translation>خشت</translation></message>
  <message id="table.chooseTrump"><source>Choose the trump</source><translation>زیدو را انتخاب کنید</translation></message>
  <message id="table.youAreHakem"><source>You are the hakem</source><translation>شما حاکم هستید</translation></message>
  <message id="table.hakemIsChoosing"><source>is choosing the trump…</source><translation>در حال انتخاب زیدو است…</translation></message>
  <message id="table.handWon"><source>Hand won!</source><translation>این دور را بردید</translation></message>
  <message id="table.handLost"><source>Hand lost</source><translation>این دور را باختید</translation></message>
  <message id="table.victory"><source>Victory</source><translation>پیروزی</translation></message>
  <message id="table.defeat"><source>Defeat</source><translation>شکست</translation></message>
  <message id="table.rewards"><source>Rewards</source><translation>جایزه‌ها</translation></message>
  <message id="table.coins"><source>Coins</source><translation>سکه</translation></message>
  <message id="table.experience"><source>Experience</source><translation>تجربه</translation></message>
  <message id="table.trophies"><source>Trophies</source><translation>جام</translation></message>
  <message id="table.mainMenu"><source>Main menu</source><translation>منوی اصلی</translation></message>
  <message id="table.leaveTitle"><source>Leave the match?</source><translation>از بازی خارج می‌شوید؟</translation></message>
  <message id="table.leaveWarning"><source>The match will end for you, with no prize and no refund.</source><translation>بازی برای شما تمام می‌شود؛ نه جایزه می‌گیرید و نه ورودی برمی‌گردد.</translation></message>
  <message id="table.stay"><source>Stay</source><translation>می‌مانم</translation></message>
  <message id="table.leave"><source>Leave</source><translation>خروج</translation></message>
</context>
</TS>
