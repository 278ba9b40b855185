#pragma once

#include <QString>

class QTextDocument;

// Our own pass that turns web and mail addresses typed in a note into
// links: only "http://", "https://" and "mailto:" addresses become links,
// and a link of any other scheme (from pasted text) loses its link.
namespace KLNoteLinks
{
// Whether a link target may stay a link.
bool isAllowedHref(const QString &href);
// Marks the addresses of the document as links and unmarks the others;
// true when the document changed.
bool detectLinks(QTextDocument &document);
// Takes every link away with its look (underline and colour), leaving the
// text as the user formatted it.
void removeLinks(QTextDocument &document);
} // namespace KLNoteLinks
