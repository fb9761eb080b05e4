<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fa" sourcelanguage="en">
<context><name/>
  <message id="menu.leaderboard"><source>Leaderboard</source><translation>رتبه‌بندی</translation></message>
  <message id="leaderboard.weekly"><source>Weekly</source><translation>هفتگی</translation></message>
  <message id="leaderboard.monthly"><source>Monthly</source><translation>ماهانه</translation></message>
  <message id="leaderboard.global"><source>All time</source><translation>همیشگی</translation></message>
  <message id="leaderboard.endsIn"><source>Ends in</source><translation>پایان تا</translation></message>
  <message id="leaderboard.daysHours"><source>%1d %2h</source><translation>%1 روز و %2 ساعت</translation></message>
  <message id="leaderboard.empty"><source>The podium fills once three players are here. Win a match to climb!</source><translation>سکو با سه بازیکن پر می‌شود. ببر و بالا برو!</translation></message>
  <message id="leaderboard.noRecord"><source>Play a match to get a rank</source><translation>برای رتبه گرفتن بازی کن</translation></message>
  <message id="leaderboard.viewProfile"><source>Profile</source><translation>پروفایل</translation></message>
  <message id="leaderboard.report"><source>Report</source><translation>گزارش</translation></message>
  <message id="leaderboard.reportTitle"><source>Report a player</source><translation>گزارش بازیکن</translation></message>
  <message id="leaderboard.reportQuestion"><source>Does this player's name or picture break the rules?</source><translation>نام یا تصویر این بازیکن خلاف قوانین است؟</translation></message>
  <message id="leaderboard.reportThanks"><source>Thank you! We will look into it.</source><translation>ممنون! بررسی می‌کنیم.</translation></message>
  <message id="leaderboard.claim"><source>Claim</source><translation>دریافت</translation></message>
  <message id="leaderboard.prize.LeaderboardWeekly"><source>Prize of last week</source><translation>جایزهٔ هفتهٔ گذشته</translation></message>
  <message id="leaderboard.prize.LeaderboardMonthly"><source>Prize of last month</source><translation>جایزهٔ ماه گذشته</translation></message>
</context>
</TS>
