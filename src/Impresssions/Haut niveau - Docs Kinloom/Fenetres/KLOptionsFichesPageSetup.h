#pragma once

#include <QPageLayout>

#include <functional>

class QWidget;

// The page setup of the card and book dialogs: the process-wide print
// information (paper and orientation) and the dialog that edits it. The
// dialog opens with open() and calls done with true once the user chose OK
// (the layout then holds the new paper and orientation).
QPageLayout &klOptionsFichesPrintInfo();
void klOptionsFichesPageSetup(QWidget *parent, QPageLayout &layout, std::function<void(bool)> done);
