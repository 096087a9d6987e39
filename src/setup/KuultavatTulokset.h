// The best results as a screen reader should read them, row by row in words:
// "1, yhteenlasku, Aino, 3 pistettä". The grid shows an entry's operation as a
// mark, "(+) Aino", which speech reads by its symbols' names ("alkusulku plus
// loppusulku"), and a free place as a row of dashes, which it reads dash by
// dash. Texts in UTF-8, as the cells show them.
#pragma once

#include <string>
#include <string_view>

namespace nopsa {

// The name cell: the operation's mark as its word, then the name; a free
// place (dashes only) as "tyhjä".
std::string KuultavaNimi(std::string_view nimi);

// The points cell: the number with its word, "1 piste", "3 pistettä"; the
// points of a free place, which are no one's, as nothing.
std::string KuultavatPisteet(std::string_view nimi, std::string_view pisteet);

}  // namespace nopsa
