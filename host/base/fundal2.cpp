// Source-control drives. This machine has none; tests set them.
#include "platform/fundal2.h"

#include <array>
#include <optional>
#include <string>

namespace {

// Keeps a small in-memory table of drive paths and one flag, which the two test setters fill and
// the two queries read. Until a setter runs, no drive has a path and the flag is off.
constexpr uint32_t num_unidades = 2;

// Drives are numbered from 1, so slot 0 stays empty and the array has one element more.
std::array<std::optional<std::string>, num_unidades + 1>& unidades()
{
    static std::array<std::optional<std::string>, num_unidades + 1> u;
    return u;
}

bool s_de_calle = false;

} // namespace

const char* subred_nombre_unidad(uint32_t numero)
{
    if (numero == 0 || numero > num_unidades || !unidades()[numero])
        return nullptr;
    return unidades()[numero]->c_str();
}

qzbool subred_es_version_de_calle()
{
    return s_de_calle ? CIERTO : FALSO;
}

void subred_prueba_define_unidad(uint32_t numero, const char* ruta)
{
    if (numero == 0 || numero > num_unidades)
        return;
    if (ruta != nullptr)
        unidades()[numero] = ruta;
    else
        unidades()[numero].reset();
}

void subred_prueba_set_version_de_calle(qzbool de_calle)
{
    s_de_calle = de_calle == CIERTO;
}
