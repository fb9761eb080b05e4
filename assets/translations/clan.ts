<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fa" sourcelanguage="en">
<context><name/>
  <message id="clan.role.superadmin"><source>Leader</source><translation>سرگروه</translation></message>
  <message id="clan.role.admin"><source>Deputy</source><translation>معاون</translation></message>
  <message id="clan.role.member"><source>Member</source><translation>عضو</translation></message>
  <message id="clan.role.joinRequest"><source>Asks to join</source><translation>درخواست عضویت</translation></message>
</context>
</TS>
