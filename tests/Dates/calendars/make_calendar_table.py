#!/usr/bin/python3
"""Writes calendar_table.tsv: dates of the four calendars with their Julian day
numbers, taken from tools that share no code with Kinloom.

  Gregorian  Python's date ordinals (years 1 and later), convertdate (earlier years)
  Julian     convertdate
  Republican convertdate (French Republican calendar)
  Hebrew     hebcal, its Gregorian dates turned into day numbers by Python's ordinals

The table holds the first and last day of every month of the years listed below,
so that it crosses every month and year boundary, the leap rules and the
Gregorian reform (4/15 October 1582). Generated once and committed; the tests
only read the .tsv. To generate it again (Debian packages):

  apt-get install hebcal python3-convertdate
  /usr/bin/python3 make_calendar_table.py > calendar_table.tsv

Years are written the way the program stores them: -1 is the year before 1
(there is no year 0). Columns: calendar letter, year, month, day, day number.
Hebrew months: 1 Tishri ... 6 Adar I (Adar in a common year), 7 Adar II ... 13 Elul.
"""
import datetime
import re
import subprocess

from convertdate import french_republican, gregorian, hebrew, julian

ORDINAL_TO_JDN = 1721425  # date(1, 1, 1).toordinal() == 1, JDN 1721426


def astronomical(year):
    return year + 1 if year < 0 else year


def jdn_convertdate(module, year, month, day):
    return int(module.to_jd(astronomical(year), month, day) + 0.5)


def jdn_gregorian(year, month, day):
    if year >= 1:
        return datetime.date(year, month, day).toordinal() + ORDINAL_TO_JDN
    return jdn_convertdate(gregorian, year, month, day)


def month_length(module, year, month):
    y = astronomical(year)
    nm, ny = (month + 1, y) if month < 12 else (1, y + 1)
    return int(module.to_jd(ny, nm, 1) - module.to_jd(y, month, 1))


rows = []

# Gregorian and Julian: first and last day of every month, plus 29 February.
GREGORIAN_YEARS = [-4714, -4713, -4712, -401, -101, -5, -4, -1, 1, 2, 4, 100, 400, 1000, 1500, 1581,
                   1582, 1583, 1600, 1700, 1752, 1800, 1850, 1899, 1900, 1901, 1999, 2000, 2001, 2004,
                   2023, 2024, 2100, 2400, 3000, 3453, 3454]
JULIAN_YEARS = [-4713, -4712, -4709, -401, -101, -5, -4, -1, 1, 2, 4, 100, 400, 1000, 1500, 1581, 1582,
                1583, 1600, 1700, 1752, 1900, 2000, 3453, 3454]

for year in GREGORIAN_YEARS:
    for month in range(1, 13):
        last = month_length(gregorian, year, month)
        for day in sorted({1, last, 28, 29} if month == 2 else {1, last}):
            if day > last:
                continue
            if year == -4714 and (month, day) < (11, 25):
                continue  # before day 1
            jdn = jdn_gregorian(year, month, day)
            assert jdn == jdn_convertdate(gregorian, year, month, day)
            rows.append(("G", year, month, day, jdn))

for year in JULIAN_YEARS:
    for month in range(1, 13):
        last = month_length(julian, year, month)
        for day in sorted({1, last, 28, 29} if month == 2 else {1, last}):
            if day > last:
                continue
            if year == -4713 and month == 1 and day == 1:
                day = 2  # day 0 is refused; 2 January is day 1
            rows.append(("J", year, month, day, jdn_convertdate(julian, year, month, day)))

# The reform: the last Julian days and the first Gregorian ones.
for day in range(1, 16):
    rows.append(("J", 1582, 10, day, jdn_convertdate(julian, 1582, 10, day)))
    rows.append(("G", 1582, 10, day, jdn_gregorian(1582, 10, day)))

# French Republican: every month of years I to XIV, complementary days included.
for year in range(1, 15):
    for month in range(1, 14):
        if month < 13:
            last = 30
        else:
            last = int(french_republican.to_jd(year + 1, 1, 1) - french_republican.to_jd(year, 13, 1))
        for day in (1, 2, last - 1, last):
            rows.append(("R", year, month, day, jdn_convertdate(french_republican, year, month, day)))

# Hebrew, from hebcal: first and last day of every month of these years.
HEBREW_YEARS = ([3762, 3763, 4000, 4001, 5342, 5343, 5344] + list(range(5600, 5641)) +
                list(range(5780, 5791)) + [7000, 7212, 7213, 7214])
HEBCAL_MONTHS = {"Tishrei": 1, "Cheshvan": 2, "Kislev": 3, "Tevet": 4, "Sh'vat": 5, "Adar": 6,
                 "Adar I": 6, "Adar II": 7, "Nisan": 8, "Iyyar": 9, "Sivan": 10, "Tamuz": 11,
                 "Av": 12, "Elul": 13}
LINE = re.compile(r"^(\d+)/(\d+)/(\d+) (\d+)[a-z]+ of ([A-Za-z' ]+), (\d+)$")
for hyear in HEBREW_YEARS:
    out = subprocess.run(["hebcal", "-d", "-h", "-x", "-H", str(hyear)], check=True,
                         capture_output=True, text=True).stdout
    days = []
    for line in out.splitlines():
        m = LINE.match(line)
        if not m:
            continue
        gm, gd, gy, hd, hm, hy = m.groups()
        if int(hy) != hyear:
            continue
        jdn = datetime.date(int(gy), int(gm), int(gd)).toordinal() + ORDINAL_TO_JDN
        days.append((HEBCAL_MONTHS[hm], int(hd), jdn))
    for i, (month, day, jdn) in enumerate(days):
        first = i == 0 or days[i - 1][0] != month
        last = i == len(days) - 1 or days[i + 1][0] != month
        if first or last:
            # A second opinion on every Hebrew row.
            cd_month = {6: 12, 7: 13}.get(month, (month + 6) % 13 if month > 7 else month + 6)
            assert int(hebrew.to_jd(hyear, cd_month, day) + 0.5) == jdn, (hyear, month, day)
            rows.append(("H", hyear, month, day, jdn))

seen = set()
print("# calendar\tyear\tmonth\tday\tday_number  (generated by make_calendar_table.py)")
for row in rows:
    if row in seen:
        continue
    seen.add(row)
    print("\t".join(str(v) for v in row))
