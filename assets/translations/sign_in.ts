<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fa" sourcelanguage="en">
<context><name/>
  <message id="signIn.refused.title"><source>Cannot sign in</source><translation>ورود ممکن نیست</translation></message>
  <message id="signIn.refused.text"><source>The game server turned this game away, so online play, the leaderboards and the clans are closed. The bots are still up for a match.</source><translation>سرور بازی این بازی را نپذیرفت؛ برای همین بازی آنلاین، رتبه‌بندی و قبیله‌ها بسته‌اند. ربات‌ها همچنان آمادهٔ بازی‌اند.</translation></message>
</context>
</TS>
