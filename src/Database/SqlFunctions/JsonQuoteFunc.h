#pragma once

struct sqlite3_context;
struct sqlite3_value;

// The SQL function "jsonquote" (one argument): the JSON text form of an SQL
// value. A text is quoted and escaped, a BLOB becomes its upper-case
// hexadecimal digits between double quotes, a number stays as it is and NULL
// gives the text NULL.
void JsonQuoteFunc(sqlite3_context *context, int argc, sqlite3_value **argv);
