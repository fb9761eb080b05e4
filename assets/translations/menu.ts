<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fa" sourcelanguage="en">
<context><name/>
  <message id="game.name"><source>Zidu</source><translation>زیدو</translation></message>
  <message id="loading.wait"><source>Shuffling the cards…</source><translation>در حال بُر زدن کارت‌ها…</translation></message>
  <message id="loading.failed"><source>Zidu could not start</source><translation>زیدو اجرا نشد</translation></message>
  <message id="loading.quit"><source>Quit</source><translation>خروج</translation></message>
  <message id="notice.ok"><source>OK</source><translation>باشه</translation></message>
  <message id="menu.playOnline"><source>Play online</source><translation>بازی آنلاین</translation></message>
  <message id="menu.playOffline"><source>Play offline</source><translation>بازی آفلاین</translation></message>
  <message id="menu.shop"><source>Shop</source><translation>فروشگاه</translation></message>
  <message id="menu.home"><source>Home</source><translation>خانه</translation></message>
  <message id="menu.profile"><source>Profile</source><translation>پروفایل</translation></message>
</context>
</TS>
