// The list the clipboard target pastes into, and whose copies seed it: rows
// of a name and a weight from 0 to 10 in the caller's array.
#pragma once

#include "platform/serixa.h"
#include "platform/velkit/lista.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vkfuzz {

struct fila_t
{
    WCHAR* nombre;
    double peso;
};

/// A new array of rows with these names and weights, freed with
/// destruye_filas.
ArrPuntero crea_filas(const std::vector<std::pair<std::u16string, double>>& filas);
void destruye_filas(ArrPuntero* filas);
const fila_t* fila(ArrPuntero filas, uint32_t i);
/// A panel holding a list over the rows, edited in place: a name column and
/// a weight column from 0 to 10 with two decimals; `*lista` receives it.
Panel_t* panel_de_filas(ArrPuntero filas, Lista_t** lista);

} // namespace vkfuzz
