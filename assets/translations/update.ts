<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fa" sourcelanguage="en">
<context><name/>
  <message id="update.optional.title"><source>A new version</source><translation>نسخهٔ تازه</translation></message>
  <message id="update.optional.text"><source>A newer Zidu is waiting in the store, with fixes and new things to play.</source><translation>زیدوی تازه‌تری در فروشگاه منتظر شماست، با اصلاح‌ها و چیزهای تازه برای بازی.</translation></message>
  <message id="update.forced.title"><source>Update needed</source><translation>به‌روزرسانی لازم است</translation></message>
  <message id="update.forced.text"><source>This version of Zidu can no longer play. Update it in the store to go on.</source><translation>این نسخهٔ زیدو دیگر بازی نمی‌کند. برای ادامه، آن را از فروشگاه به‌روز کنید.</translation></message>
  <message id="update.update"><source>Update</source><translation>به‌روزرسانی</translation></message>
  <message id="update.later"><source>Later</source><translation>بعداً</translation></message>
  <message id="update.version"><source>Version %1</source><translation>نسخهٔ %1</translation></message>
  <message id="update.linkFailed"><source>Nothing on this device could open the store.</source><translation>فروشگاه باز نشد.</translation></message>
</context>
</TS>
