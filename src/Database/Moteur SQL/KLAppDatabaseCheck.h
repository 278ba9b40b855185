#pragma once

class KLDatabase;

// Tells whether an open application database can be used: SQLite finds it
// sound, and it has every table and column the program reads and writes
// (the tables written by position with exactly their columns) and its
// preferences row.
class KLAppDatabaseCheck
{
public:
    enum class State {
        Sound,
        // Not a database, corrupt, or not the application's database.
        Damaged,
        // Could not be read for another reason (busy, no access): nothing is
        // known about its content.
        Unavailable,
    };

    KLAppDatabaseCheck() = delete;

    static State check(KLDatabase &database);
};
