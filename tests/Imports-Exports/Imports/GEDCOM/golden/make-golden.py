#!/usr/bin/env python3
"""Writes the 8-bit and UTF-16 golden GEDCOM files of the import tests as
bytes (the text files of the folder are kept as they are)."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

NAMES = """0 HEAD
1 SOUR TESTGEN
1 CHAR {char}
0 @I1@ INDI
1 NAME Éloïse /Ørsted/
1 SEX F
1 BIRT
2 DATE 12 MAR 1851
2 PLAC Ærøskøbing, 5970
0 @I2@ INDI
1 NAME José /Ñuñez/
1 SEX M
1 NOTE Ça coûte cher, «oui»
0 TRLR
"""


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def names(char, eol="\r\n"):
    return NAMES.format(char=char).replace("\n", eol)


write("names-utf8.ged", names("UTF-8").encode("utf-8"))
write("names-utf8-bom.ged", b"\xef\xbb\xbf" + names("UTF-8").encode("utf-8"))
write("names-utf8-trailing-space.ged", names("UTF-8 ").encode("utf-8"))
write("names-utf16le.ged", names("UNICODE").encode("utf-16-le"))
write("names-utf16le-bom.ged", b"\xff\xfe" + names("UNICODE").encode("utf-16-le"))
write("names-utf16be.ged", names("UNICODE").encode("utf-16-be"))
write("names-utf16be-bom.ged", b"\xfe\xff" + names("UNICODE").encode("utf-16-be"))
write("names-windows1252.ged", names("ANSI").encode("cp1252"))
write("names-windows1252-nochar.ged", names("ANSI").replace("1 CHAR ANSI\r\n", "").encode("cp1252"))
# The euro sign and the guillemets are not in code page 850.
write("names-cp850.ged", names("IBMPC").encode("cp850"))
write("names-macroman.ged", names("MACINTOSH").encode("mac_roman"))

# ANSEL: a combining mark stands before the letter it goes on.
ansel = (b"0 HEAD\r\n1 SOUR TESTGEN\r\n1 CHAR ANSEL\r\n"
         b"0 @I1@ INDI\r\n1 NAME Jos\xe2e /Garc\xe2ia/\r\n"
         b"1 NOTE \xeaAngstr\xeaom, \xe9Capek, \xf0ca, N\xe4na, \xb0Abd, \xa1od\xb1, 45\xc0, \xbe\xbf\xcd\xce\xcf\r\n"
         b"0 @I2@ INDI\r\n1 NAME Fran\xf0cois /L\xe8ow/\r\n"
         b"0 TRLR\r\n")
write("ansel.ged", ansel)

# A UTF-8 file with one byte that is not UTF-8, and a letter split by CONC.
write("utf8-damaged.ged",
      "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n1 NAME Ren\xe9 /Dupr/\r\n1 NOTE Caf".encode("latin-1")
      + b"\xc3\r\n2 CONC \xa9 cr\xc3\xa8me\r\n0 TRLR\r\n")

LINES = ["0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI", "1 NAME Anne /Vidal/", "1 NOTE First line",
         "2 CONT   indented second line", "2 CONC  and its end", "2 CONT mail: anne@@example.org",
         "1 EVEN", "2 TYPE Ma@@rker", "0 TRLR"]
for name, eol in (("lines-lf.ged", "\n"), ("lines-cr.ged", "\r"), ("lines-crlf.ged", "\r\n")):
    write(name, (eol.join(LINES) + eol).encode("utf-8"))

write("empty.ged", b"")
write("binary.ged", bytes(range(256)) * 8)
