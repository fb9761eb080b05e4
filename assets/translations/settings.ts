<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fa" sourcelanguage="en">
<context><name/>
  <message id="settings.title"><source>Settings</source><translation>تنظیمات</translation></message>
  <message id="settings.music"><source>Music</source><translation>موسیقی</translation></message>
  <message id="settings.effects"><source>Sound effects</source><translation>جلوه‌های صوتی</translation></message>
  <message id="settings.vibration"><source>Vibration</source><translation>لرزش</translation></message>
  <message id="settings.language"><source>Language</source><translation>زبان</translation></message>
</context>
</TS>
