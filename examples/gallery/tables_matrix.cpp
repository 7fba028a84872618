// Unit prices by material and zone. Some materials are not sold in some
// zones: those cells are shaded, and one of them holds a price by mistake.
#include "examples/gallery/pages.h"
#include "examples/gallery/tables_sections.h"

#include "vormika/edmatriz.h"

#include "platform/serixa.h"

#include <iterator>

namespace {

constexpr const char* materiales[] = {"Concrete C25", "Concrete C30", "Steel S275", "Steel S355", "Timber C24"};
constexpr const char* zonas[] = {"North", "North-east", "East", "South-east", "South", "South-west", "West", "Islands"};
constexpr uint32_t num_zonas = 8;

ArrCADENA filas = nullptr;
ArrCADENA columnas = nullptr;
ArrDouble precios = nullptr;
ArrBool vendidos = nullptr;

void construye_precios()
{
    if (filas != nullptr)
        return;
    filas = arr_CreaCADENA(0);
    columnas = arr_CreaCADENA(0);
    for (const char* m : materiales)
        arr_AppendCADENA(filas, m);
    for (const char* z : zonas)
        arr_AppendCADENA(columnas, z);
    const double tabla[][num_zonas] = {{78.5, 80.2, 79.0, 77.4, 77.9, 78.8, 81.0, 96.0},
                                       {84.0, 86.1, 85.2, 0, 83.3, 84.7, 86.9, 0},
                                       {1.12, 1.10, 1.09, 1.11, 1.15, 1.14, 1.13, 1.42},
                                       {1.25, 1.21, 1.20, 0, 0, 1.24, 1.27, 0},
                                       {410, 395, 402, 0, 0, 0, 420, 14.5}};
    // Combinations no supplier offers.
    const bool sin_venta[][num_zonas] = {{false, false, false, false, false, false, false, false},
                                         {false, false, false, true, false, false, false, true},
                                         {false, false, false, false, false, false, false, false},
                                         {false, false, false, true, true, false, false, true},
                                         {false, false, false, true, true, true, false, true}};
    precios = arr_CreaDouble(static_cast<uint32_t>(std::size(materiales) * num_zonas));
    vendidos = arr_CreaBOOL(static_cast<uint32_t>(std::size(materiales) * num_zonas));
    for (uint32_t i = 0; i < std::size(materiales); ++i)
        for (uint32_t j = 0; j < num_zonas; ++j) {
            arr_SetDouble(precios, i * num_zonas + j, tabla[i][j]);
            arr_SetBOOL(vendidos, i * num_zonas + j, sin_venta[i][j] ? FALSO : CIERTO);
        }
}

} // namespace

Panel_t* gallery_section_price_matrix()
{
    construye_precios();
    return edmatriz_panel_edicion_matriz_double(filas, columnas, precios, vendidos, CIERTO);
}

void gallery_print_price_matrix()
{
    for (uint32_t i = 0; i < arr_NumElemsCADENA(filas); ++i) {
        gallery_printf("%s:", arr_GetCADENA(filas, i));
        for (uint32_t j = 0; j < num_zonas; ++j)
            gallery_printf(" %.4f", arr_GetDouble(precios, i * num_zonas + j));
        gallery_printf("\n");
    }
}
