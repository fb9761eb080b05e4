<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fa" sourcelanguage="en">
<context><name/>
  <message id="store.title"><source>Confirm purchase</source><translation>تأیید خرید</translation></message>
  <message id="store.test"><source>TEST PURCHASE</source><translation>خرید آزمایشی</translation></message>
  <message id="store.test.text"><source>No money is taken: this store is a test store.</source><translation>پولی کم نمی‌شود: این فروشگاه آزمایشی است.</translation></message>
  <message id="store.price.rial"><source>%1 rials</source><translation>%1 ریال</translation></message>
  <message id="store.pack.coin"><source>%1 coins</source><translation>%1 سکه</translation></message>
  <message id="store.pack.gem"><source>%1 gems</source><translation>%1 الماس</translation></message>
  <message id="store.confirm"><source>Pay</source><translation>پرداخت</translation></message>
  <message id="store.cancel"><source>Cancel</source><translation>انصراف</translation></message>
</context>
</TS>
