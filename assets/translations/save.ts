<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fa" sourcelanguage="en">
<context><name/>
  <message id="save.damaged.title"><source>A fresh start</source><translation>شروعی دوباره</translation></message>
  <message id="save.damaged.text"><source>We are sorry: your saved game was damaged and could not be read, so you are starting afresh. The damaged file is still on this device.</source><translation>متأسفیم؛ بازی ذخیره‌شدهٔ شما آسیب دیده بود و خوانده نشد، برای همین از نو شروع می‌کنید. فایل آسیب‌دیده روی همین دستگاه نگه داشته شده است.</translation></message>
  <message id="save.damaged.ok"><source>Continue</source><translation>ادامه</translation></message>
</context>
</TS>
