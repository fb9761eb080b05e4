<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fa" sourcelanguage="en">
<context><name/>
  <message id="notification.day1.title"><source>The table is set</source><translation>میز بازی آماده است</translation></message>
  <message id="notification.day1.body"><source>Your partner is waiting. Come and play a hand of Zidu!</source><translation>یارتان منتظر است. بیایید یک دست زیدو بزنیم!</translation></message>
  <message id="notification.day3.title"><source>Your seat is empty</source><translation>جایتان خالی است</translation></message>
  <message id="notification.day3.body"><source>The cards are shuffled and the tea is poured. Shall we deal?</source><translation>ورق‌ها بُر خورده و چای هم دم کشیده. پخش کنیم؟</translation></message>
  <message id="notification.week.title"><source>We miss you</source><translation>دلمان برایتان تنگ شده</translation></message>
  <message id="notification.week.body"><source>It has been a while. Come back and show them who calls trump.</source><translation>خیلی وقت است سر نزده‌اید. برگردید و نشان بدهید حاکم کیست.</translation></message>
</context>
</TS>
