#!/usr/bin/env python3
"""Writes one GEDCOM file in every character set the import reads: the same
data in ANSEL, in UTF-8 and in UTF-16 (both byte orders, with and without a
byte-order mark), composed and decomposed, with LF and CR LF line ends; and
the ASCII subset of that data in ASCII, ANSEL, UTF-8 and UTF-16. Every file
of one data set has the same lines, so each set imports to one dump.

In the data below, "{|}" ends the line and goes on in a CONC line, and
"{|m}" does the same inside the letter that follows it: after the first
diacritic in ANSEL (which writes the diacritics before their letter), after
the base letter in decomposed Unicode. A private-use character U+E0xx is the
ANSEL byte 0xxx where the table holds a second byte for one character."""
import os
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))

# The ANSEL spacing characters 0xA1 to 0xCF, and the combining marks 0xE0
# to 0xFE, as the decoder reads them.
SPACING = {
    0xA1: "\u0141", 0xA2: "\u00d8", 0xA3: "\u0110", 0xA4: "\u00de", 0xA5: "\u00c6", 0xA6: "\u0152",
    0xA7: "\u02b9", 0xA8: "\u00b7", 0xA9: "\u266d", 0xAA: "\u00ae", 0xAB: "\u00b1", 0xAC: "\u01a0",
    0xAD: "\u01af", 0xAE: "\u02bc", 0xB0: "\u02bb", 0xB1: "\u0142", 0xB2: "\u00f8", 0xB3: "\u0111",
    0xB4: "\u00fe", 0xB5: "\u00e6", 0xB6: "\u0153", 0xB7: "\u02ba", 0xB8: "\u0131", 0xB9: "\u00a3",
    0xBA: "\u00f0", 0xBC: "\u01a1", 0xBD: "\u01b0", 0xBE: "\u25a1", 0xBF: "\u25a0", 0xC0: "\u00b0",
    0xC1: "\u2113", 0xC2: "\u2117", 0xC3: "\u00a9", 0xC4: "\u266f", 0xC5: "\u00bf", 0xC6: "\u00a1",
    0xC7: "\u00df", 0xC8: "\u20ac", 0xCD: "e", 0xCE: "o", 0xCF: "\u00df",
}
COMBINING = {
    0xE0: "\u0309", 0xE1: "\u0300", 0xE2: "\u0301", 0xE3: "\u0302", 0xE4: "\u0303", 0xE5: "\u0304",
    0xE6: "\u0306", 0xE7: "\u0307", 0xE8: "\u0308", 0xE9: "\u030c", 0xEA: "\u030a", 0xEB: "\ufe20",
    0xEC: "\ufe21", 0xED: "\u0315", 0xEE: "\u030b", 0xEF: "\u0310", 0xF0: "\u0327", 0xF1: "\u0328",
    0xF2: "\u0323", 0xF3: "\u0324", 0xF4: "\u0325", 0xF5: "\u0333", 0xF6: "\u0332", 0xF7: "\u0326",
    0xF8: "\u031c", 0xF9: "\u032e", 0xFA: "\ufe22", 0xFB: "\ufe23", 0xFE: "\u0313",
}
# Bytes that only the private-use characters name: the second sharp s, the
# midline e and o, the non-sorting markers (no character in Unicode), and
# the joiners.
RAW = {0xC7: "\u00df", 0xCD: "e", 0xCE: "o", 0x88: "", 0x89: "", 0x8D: "\u200d", 0x8E: "\u200c"}

SPACING_BYTE = {}
for byte, char in sorted(SPACING.items()):
    if char.isascii() or byte == 0xC7:
        continue
    SPACING_BYTE.setdefault(char, byte)
MARK_BYTE = {char: byte for byte, char in COMBINING.items()}

ALL_SPACING = "".join(chr(0xE000 + b) if b in RAW else SPACING[b] for b in sorted(SPACING))
ON_E = " ".join("e" + mark for _, mark in sorted(COMBINING.items()))
ON_CAPITAL_O = " ".join("O" + mark for _, mark in sorted(COMBINING.items()) if mark < "\ufe00")
TRAIL = "   "
LONG = "Ça, Đặng, Łódź, Ørsted, Nguyễn, Ærøskøbing; " * 8

DATA = f"""0 HEAD
1 SOUR TESTGEN
2 VERS 2.1
2 NAME Character set test
1 DEST ANY
1 DATE 2 JAN 2001
1 GEDC
2 VERS 5.5
2 FORM LINEAGE-LINKED
1 CHAR {{char}}
1 SUBM @U1@
0 @U1@ SUBM
1 NAME Hélène Dürr
0 @N1@ NOTE Spacing: {ALL_SPACING}
1 CONT Marks on e: {ON_E}
1 CONT Marks on O: {ON_CAPITAL_O}
1 CONT Halves: t\ufe20s\ufe21 n\ufe22g\ufe23, joiners: a\ue08db\ue08ec, markers: \ue088The \ue089Times
1 CONT Inside a word: Mar{{|}}seille, Zü{{|}}rich, São Pau{{|}}lo, Bras{{|}}ília
1 CONC , before a letter: Fran{{|}}çois, and after it: Françoi{{|}}s.
1 CONT In a letter: Garc{{|m}}ía, Nguy{{|m}}ễn, Vi{{|m}}ệt, Ångstr{{|m}}o\u030am{{|}} and on
1 CONC  a space{{|}} on each side {{|}} kept.
1 CONT
1 CONT    Indented by three spaces, and trailing spaces{TRAIL}
1 CONT \tA tab first, a\ttab inside, a tab last\t
1 CONT Mail: hélène@@example.org, two signs @@@@ in a row
1 CONT {LONG}
0 @I1@ INDI
1 NAME Zoë Françoise /Lemaître-Groß/
1 SEX F
1 BIRT
2 DATE 3 FEB 1850
2 PLAC Příbram, Česko
2 SOUR @S1@
3 PAGE f° 12, n° 3
1 DEAT
2 DATE 1921
2 PLAC Ærøskøbing, Danmark
1 OCCU Modiste à Paris
1 NOTE @N1@
1 FAMS @F1@
0 @I2@ INDI
1 NAME Łukasz /Wałęsa/
1 SEX M
1 BIRT
2 DATE 1848
2 PLAC Łódź, Polska
1 NOTE Née à Łódź: non, né à Łó{{|m}}dź ; "{{|}}ŒUVRE" non plus.
2 CONT Čapek, Dvořák, Ševčík{{|}}ová, Øystein, Þórr, Đuro.
1 FAMS @F1@
0 @I3@ INDI
1 NAME Þórunn /Đặng/
1 SEX F
1 FAMC @F1@
0 @F1@ FAM
1 HUSB @I2@
1 WIFE @I1@
1 CHIL @I3@
1 MARR
2 DATE 12 JUN 1875
2 PLAC São Paulo, Brasil
2 NOTE Célébré à l'église Nossa Senhora da Conceição
0 @S1@ SOUR
1 TITL Registres de l'état civil de Pří{{|}}bram
2 CONC , 1840 à 1880
1 AUTH Státní oblastní archiv
1 PUBL Praha,
2 CONT 1901
0 TRLR
"""

# Letters of the data that have no ASCII base letter, for the ASCII subset.
ASCII_LETTERS = {
    "Ł": "L", "ł": "l", "Ø": "O", "ø": "o", "Đ": "D", "đ": "d", "Þ": "Th", "þ": "th", "Æ": "AE",
    "æ": "ae", "Œ": "OE", "œ": "oe", "ß": "ss", "ı": "i", "ð": "d",
    "·": ".", "±": "+-", "°": "o", "£": "L", "€": "E", "©": "(c)", "®": "(r)", "¿": "?", "¡": "!",
}


def ascii_subset(text):
    out = []
    for c in unicodedata.normalize("NFD", text):
        if "\ue000" <= c <= "\ue0ff":
            c = RAW[ord(c) - 0xE000]
            out.append(ASCII_LETTERS.get(c, c) if c.isascii() or c in ASCII_LETTERS else "")
        elif c.isascii():
            out.append(c)
        elif unicodedata.combining(c) or c in "\u200c\u200d":
            continue
        else:
            out.append(ASCII_LETTERS.get(c, "*"))
    return "".join(out)


def clusters(text):
    """The letters of a text: each base character with the marks after it."""
    out = []
    for c in text:
        if out and unicodedata.combining(c):
            out[-1] += c
        else:
            out.append(c)
    return out


def ansel_letter(cluster, split):
    """The ANSEL bytes of one letter; `split`, when given, goes after its first mark."""
    if len(cluster) == 1 and "\ue000" <= cluster <= "\ue0ff":
        return bytes([ord(cluster) - 0xE000])
    decomposed = unicodedata.normalize("NFD", cluster)
    base, marks = decomposed[0], decomposed[1:]
    if any(m not in MARK_BYTE for m in marks) or not (base.isascii() or base in SPACING_BYTE):
        # A letter whose decomposition has a mark ANSEL lacks (the horn of
        # Ơ): its spacing form, with the marks that follow it.
        base, marks = cluster[0], unicodedata.normalize("NFD", cluster[1:])
    out = b"".join(bytes([MARK_BYTE[m]]) for m in marks)
    if split is not None:
        out = out[:1] + split + out[1:]
    return out + (base.encode("ascii") if base.isascii() else bytes([SPACING_BYTE[base]]))


def encode_value(value, charset, form, split):
    """The bytes of a value; `split` is what a CONC split writes."""
    pieces = value.replace("{|m}", "\0m").replace("{|}", "\0p").split("\0")
    text = pieces[0]
    out = []
    if charset == "ANSEL":
        out.append(b"".join(ansel_letter(c, None) for c in clusters(unicodedata.normalize("NFC", text))))
        for piece in pieces[1:]:
            kind, rest = piece[0], unicodedata.normalize("NFC", piece[1:])
            letters = clusters(rest)
            if kind == "m":
                out.append(ansel_letter(letters[0], split) + b"".join(ansel_letter(c, None) for c in letters[1:]))
            else:
                out.append(split + b"".join(ansel_letter(c, None) for c in letters))
        return b"".join(out)
    joined = ""
    for i, piece in enumerate(pieces):
        if i == 0:
            joined += unicodedata.normalize(form, piece)
            continue
        kind, rest = piece[0], unicodedata.normalize(form, piece[1:])
        if kind == "m":
            # After the base letter (and, composed, before a letter that composes).
            letter = clusters(rest)[0]
            cut = 1 if len(letter) > 1 else 0
            joined += rest[:cut] + "\0" + rest[cut:]
        else:
            joined += "\0" + rest
    joined = "".join(RAW[ord(c) - 0xE000] if "\ue000" <= c <= "\ue0ff" else c for c in joined)
    return split.join(p.encode(charset) for p in joined.split("\0"))


def write_set(name, data, charset, char, form="NFC", eol="\r\n", bom=b""):
    codec = {"ANSEL": "ANSEL", "ASCII": "ascii", "UTF-8": "utf-8", "UTF-16LE": "utf-16-le",
             "UTF-16BE": "utf-16-be"}[charset]
    lines = []
    for line in data.replace("{char}", char).rstrip("\n").split("\n"):
        level, _, rest = line.partition(" ")
        tag, sep, value = rest.partition(" ")
        if tag.startswith("@"):
            kind, _, value = value.partition(" ")
            tag = tag + " " + kind
            sep = " " if value else ""
        conc_level = int(level) + (0 if tag in ("CONT", "CONC") else 1)
        split = f"{eol}{conc_level} CONC ".encode("ascii" if codec == "ANSEL" else codec)
        head = f"{level} {tag}{sep}".encode("ascii" if codec == "ANSEL" else codec)
        lines.append(head + encode_value(value, codec, form, split))
    end = eol.encode("ascii" if codec == "ANSEL" else codec)
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(bom + end.join(lines) + end)


def bom_of(codec):
    return {"utf-8": b"\xef\xbb\xbf", "utf-16-le": b"\xff\xfe", "utf-16-be": b"\xfe\xff"}[codec]


write_set("charset-ansel.ged", DATA, "ANSEL", "ANSEL")
write_set("charset-ansel-lf.ged", DATA, "ANSEL", "ANSEL", eol="\n")
write_set("charset-utf8.ged", DATA, "UTF-8", "UTF-8", eol="\n")
write_set("charset-utf8-nfd.ged", DATA, "UTF-8", "UTF-8", form="NFD")
write_set("charset-utf8-bom.ged", DATA, "UTF-8", "UTF-8", form="NFD", bom=bom_of("utf-8"))
write_set("charset-utf16le.ged", DATA, "UTF-16LE", "UNICODE")
write_set("charset-utf16le-bom.ged", DATA, "UTF-16LE", "UNICODE", form="NFD", eol="\n",
          bom=bom_of("utf-16-le"))
write_set("charset-utf16be.ged", DATA, "UTF-16BE", "UNICODE", form="NFD")
write_set("charset-utf16be-bom.ged", DATA, "UTF-16BE", "UNICODE", eol="\n", bom=bom_of("utf-16-be"))

ASCII_DATA = ascii_subset(DATA)
write_set("charset-ascii.ged", ASCII_DATA, "ASCII", "ASCII")
write_set("charset-ascii-ansel.ged", ASCII_DATA, "ANSEL", "ANSEL", eol="\n")
write_set("charset-ascii-utf8.ged", ASCII_DATA, "UTF-8", "UTF-8", eol="\n")
write_set("charset-ascii-utf16le.ged", ASCII_DATA, "UTF-16LE", "UNICODE", bom=bom_of("utf-16-le"))
