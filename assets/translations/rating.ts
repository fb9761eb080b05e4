<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fa" sourcelanguage="en">
<context><name/>
  <message id="rating.title"><source>Having fun?</source><translation>خوش می‌گذرد؟</translation></message>
  <message id="rating.question"><source>How many stars would you give Zidu?</source><translation>به زیدو چند ستاره می‌دهید؟</translation></message>
  <message id="rating.hint"><source>Tap a star</source><translation>روی یک ستاره بزنید</translation></message>
  <message id="rating.stars1"><source>Not for me</source><translation>خوشم نیامد</translation></message>
  <message id="rating.stars2"><source>Could be better</source><translation>می‌شد بهتر باشد</translation></message>
  <message id="rating.stars3"><source>Not bad</source><translation>بد نیست</translation></message>
  <message id="rating.stars4"><source>Very good</source><translation>خیلی خوب است</translation></message>
  <message id="rating.stars5"><source>I love it!</source><translation>عالی است!</translation></message>
  <message id="rating.rate"><source>Rate in the store</source><translation>ثبت امتیاز</translation></message>
  <message id="rating.feedback"><source>Tell us more</source><translation>نظرتان را بگویید</translation></message>
  <message id="rating.linkFailed"><source>Nothing on this device could open the link.</source><translation>این پیوند باز نشد.</translation></message>
</context>
</TS>
