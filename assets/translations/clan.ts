<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fa" sourcelanguage="en">
<context><name/>
  <message id="clan.role.superadmin"><source>Leader</source><translation>سرگروه</translation></message>
  <message id="clan.role.admin"><source>Deputy</source><translation>معاون</translation></message>
  <message id="clan.role.member"><source>Member</source><translation>عضو</translation></message>
  <message id="clan.role.joinRequest"><source>Asks to join</source><translation>درخواست عضویت</translation></message>
  <message id="clan.title"><source>Clan</source><translation>قبیله</translation></message>
  <message id="clan.searchHint"><source>Clan name</source><translation>نام قبیله</translation></message>
  <message id="clan.find"><source>Find</source><translation>جستجو</translation></message>
  <message id="clan.suggested"><source>Suggested clans</source><translation>قبیله‌های پیشنهادی</translation></message>
  <message id="clan.found"><source>Clans found</source><translation>قبیله‌های پیدا شده</translation></message>
  <message id="clan.join"><source>Join</source><translation>عضویت</translation></message>
  <message id="clan.pending"><source>Asked</source><translation>درخواست شد</translation></message>
  <message id="clan.open"><source>Open</source><translation>باز</translation></message>
  <message id="clan.closed"><source>Closed</source><translation>بسته</translation></message>
  <message id="clan.chatHint"><source>Write to your clan</source><translation>به قبیله بنویسید</translation></message>
  <message id="clan.send"><source>Send</source><translation>ارسال</translation></message>
  <message id="clan.notice.1"><source>edited a message</source><translation>پیامی را ویرایش کرد</translation></message>
  <message id="clan.notice.2"><source>removed a message</source><translation>پیامی را حذف کرد</translation></message>
  <message id="clan.notice.3"><source>joined the clan</source><translation>به قبیله پیوست</translation></message>
  <message id="clan.notice.4"><source>was accepted</source><translation>پذیرفته شد</translation></message>
  <message id="clan.notice.5"><source>left the clan</source><translation>قبیله را ترک کرد</translation></message>
  <message id="clan.notice.6"><source>was removed</source><translation>از قبیله اخراج شد</translation></message>
  <message id="clan.notice.7"><source>was promoted</source><translation>ارتقا یافت</translation></message>
  <message id="clan.notice.8"><source>was banned</source><translation>محروم شد</translation></message>
  <message id="clan.notice.9"><source>was demoted</source><translation>تنزل یافت</translation></message>
  <message id="clan.notice.10"><source>asks to join</source><translation>درخواست عضویت داد</translation></message>
  <message id="clan.create"><source>Found a clan</source><translation>ساخت قبیله</translation></message>
  <message id="clan.createTitle"><source>A new clan</source><translation>قبیله‌ی تازه</translation></message>
  <message id="clan.createName"><source>Clan name, 3 to 20 letters</source><translation>نام قبیله، ۳ تا ۲۰ حرف</translation></message>
  <message id="clan.createDescription"><source>About the clan</source><translation>درباره‌ی قبیله</translation></message>
  <message id="clan.createType"><source>Joining</source><translation>عضویت</translation></message>
  <message id="clan.createLevel"><source>Required level</source><translation>سطح لازم</translation></message>
  <message id="clan.createBadge"><source>Badge</source><translation>نشان</translation></message>
  <message id="clan.createProvince"><source>Province</source><translation>استان</translation></message>
  <message id="clan.createNoProvince"><source>Choose</source><translation>انتخاب کنید</translation></message>
  <message id="clan.createBuy"><source>Found it</source><translation>بساز</translation></message>
  <message id="clan.view"><source>View</source><translation>دیدن</translation></message>
  <message id="clan.requestJoin"><source>Ask to join</source><translation>درخواست عضویت</translation></message>
  <message id="clan.infoTitle"><source>Clan</source><translation>قبیله</translation></message>
  <message id="clan.requiredLevel"><source>Required level: %1</source><translation>سطح لازم: %1</translation></message>
  <message id="clan.leave"><source>Leave</source><translation>خروج</translation></message>
  <message id="clan.badWordNotice"><source>Others will not see this message</source><translation>دیگران این پیام را نمی‌بینند</translation></message>
  <message id="clan.reportTitle"><source>Report</source><translation>گزارش</translation></message>
  <message id="clan.reportWords"><source>Offensive words</source><translation>حرف زشت</translation></message>
  <message id="clan.reportCheating"><source>Cheating</source><translation>تقلب</translation></message>
  <message id="clan.reportName"><source>Offensive name</source><translation>نام زشت</translation></message>
  <message id="clan.reportThanks"><source>Thank you. We will look into it.</source><translation>سپاس. بررسی می‌کنیم.</translation></message>
  <message id="clan.promote"><source>Promote</source><translation>ارتقا</translation></message>
  <message id="clan.demote"><source>Demote</source><translation>تنزل</translation></message>
  <message id="clan.remove"><source>Remove</source><translation>اخراج</translation></message>
  <message id="clan.report"><source>Report</source><translation>گزارش</translation></message>
  <message id="clan.viewProfile"><source>Profile</source><translation>نمایه</translation></message>
  <message id="clan.levelShort"><source>Level %1</source><translation>سطح %1</translation></message>
</context>
</TS>
