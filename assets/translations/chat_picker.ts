<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fa" sourcelanguage="en">
<context><name/>
  <message id="picker.hint"><source>Choose your emotes and phrases in the shop</source><translation>شکلک‌ها و پیام‌هایتان را در فروشگاه انتخاب کنید</translation></message>
</context>
</TS>
