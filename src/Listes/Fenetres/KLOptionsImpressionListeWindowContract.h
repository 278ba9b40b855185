#pragma once

#include "MainDocument/KLDocumentWindowMakers.h"

#include <QString>
#include <QStringList>

#include <memory>

class KLListe;
class KLListePreferences;
class MyDocument;

// The print and export options of a list window: made for the list model,
// its settings, the document, the list's name (the printed document's name)
// and the table's columns ("type-percent" entries), to print or to export.
// The list window keeps the window while it is open. While no maker is
// installed, the list window's print and export commands show the
// under-development alert.
class KLOptionsImpressionListeWindow : public KLDocumentWindowHandle
{
};

class KLOptionsImpressionListeWindowMaker : public KLWindowMakerSlot<KLOptionsImpressionListeWindowMaker>
{
public:
    enum class Mode { Imprimer, Exporter };
    virtual std::unique_ptr<KLOptionsImpressionListeWindow> make(MyDocument &document, KLListe &liste,
        KLListePreferences &preferences, const QString &nomDocument, const QStringList &colonnes, Mode mode)
        = 0;
};
