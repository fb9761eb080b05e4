<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fa" sourcelanguage="en">
<context><name/>
  <message id="hint.coins"><source>Coins pay your way into a match. Win to take the prize.</source><translation>با سکه ورودی بازی را می‌دهید. برنده شوید تا جایزه را ببرید.</translation></message>
  <message id="hint.gems"><source>Gems buy the finest things in the shop.</source><translation>با الماس می‌توانید بهترین‌های فروشگاه را بخرید.</translation></message>
</context>
</TS>
