<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fa" sourcelanguage="en">
<context><name/>
  <message id="boosters.title"><source>Boosters</source><translation>تقویت‌کننده‌ها</translation></message>
  <message id="boosters.hint"><source>Take a booster into this match?</source><translation>برای این بازی تقویت‌کننده می‌خواهید؟</translation></message>
  <message id="boosters.effect.booster_Xp"><source>Double experience if you win</source><translation>اگر ببرید، دو برابر تجربه می‌گیرید</translation></message>
  <message id="boosters.effect.booster_Trophy"><source>Keep your trophies if you lose</source><translation>اگر ببازید، جامی از دست نمی‌دهید</translation></message>
  <message id="boosters.owned"><source>You have %1</source><translation>%1 تا دارید</translation></message>
  <message id="boosters.selected"><source>Selected</source><translation>انتخاب شد</translation></message>
  <message id="boosters.running"><source>Running</source><translation>فعال است</translation></message>
  <message id="boosters.get"><source>Get one</source><translation>دریافت</translation></message>
  <message id="boosters.play"><source>Find a match</source><translation>جست‌وجوی بازی</translation></message>
  <message id="boosters.buyNow"><source>Buy it now</source><translation>همین حالا بخرید</translation></message>
  <message id="boosters.watchAd"><source>Watch an ad to get it</source><translation>با دیدن یک تبلیغ بگیرید</translation></message>
  <message id="boosters.noAd"><source>No ad is available right now</source><translation>فعلاً تبلیغی در دسترس نیست</translation></message>
  <message id="boosters.free"><source>Free</source><translation>رایگان</translation></message>
</context>
</TS>
