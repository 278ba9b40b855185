#include "MainDocument/Noyau/Fenetres/KLNoyauTables.h"

#include "MainDocument/MyDocument.h"

#include <QTableView>

struct KLNoyauTables::Private {
    Widgets widgets;
    MyDocument *document = nullptr;
};

KLNoyauTables::KLNoyauTables(const Widgets &widgets, MyDocument &document)
    : QObject(widgets.unions), d(std::make_unique<Private>())
{
    d->widgets = widgets;
    d->document = &document;
}

KLNoyauTables::~KLNoyauTables() = default;

KLNoyauTables *KLNoyauTables::install(const Widgets &widgets, MyDocument &document)
{
    return new KLNoyauTables(widgets, document);
}

KLNoyauUnionsModel *KLNoyauTables::unionsModel() const { return nullptr; }
KLNoyauLiensModel *KLNoyauTables::liensModel() const { return nullptr; }
KLNoyauTablesController *KLNoyauTables::controller() const { return nullptr; }
