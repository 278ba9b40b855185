#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The qualified name of an element or an attribute of the XML trees of a
// docx package ("w:p", "r:id", "xmlns:w"), interned: every distinct name is
// stored once for the process and a name is the address of that one string,
// so that a node holds a pointer and names compare by address.
//
// The names come from the program, never from the printed data, so the
// table stays as small as the vocabulary of the package. Writers on a hot
// path keep their names in constants; making a name from a text looks it up.
// Safe to use from any thread.
class KLDocXmlNom
{
public:
    // The null name (no element or attribute has it).
    KLDocXmlNom() = default;
    // The name of an ASCII text, as written in the program.
    KLDocXmlNom(const char *name);
    explicit KLDocXmlNom(QStringView name);

    bool isNull() const { return m_name == nullptr; }
    // The text of the name; empty for the null name.
    const QString &toString() const;
    // The same text in UTF-8, as the parts are written.
    const QByteArray &utf8() const { return m_name ? m_name->utf8 : emptyUtf8(); }

    friend bool operator==(KLDocXmlNom a, KLDocXmlNom b) { return a.m_name == b.m_name; }
    friend bool operator!=(KLDocXmlNom a, KLDocXmlNom b) { return a.m_name != b.m_name; }

    // A name of the table: its text in both forms.
    struct Entry {
        QString text;
        QByteArray utf8;
    };

private:
    static const QByteArray &emptyUtf8();

    const Entry *m_name = nullptr;
};
