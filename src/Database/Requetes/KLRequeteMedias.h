#pragma once

#include "Database/Requetes/KLRequete.h"

// Data access for media records, their thumbnails and their links to owners
// (order, main image, counters), media searches, and files attached as media.
// Created for one document like KLRequete; README.md lists the operations it
// holds.
class KLRequeteMedias : public KLRequete
{
public:
    explicit KLRequeteMedias(MyDocument *document);
};
