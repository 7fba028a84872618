// A load curve: the load applied over time, edited as a table of points and
// read back at any instant by interpolation.
#include "examples/gallery/pages.h"
#include "examples/gallery/tables_sections.h"

#include "vormika/edarrp2d.h"

#include "platform/fundal.h"
#include "platform/velkit.h"

namespace {

ArrPunto2D curva = nullptr;

void construye_curva()
{
    if (curva != nullptr)
        return;
    curva = arr_CreaPunteroConTipo(0, vk_tipo_punto);
    // Loads are held in newtons and shown in the current system's unit.
    for (const punto_t p : {punto_t{0, 0}, punto_t{2, 15000}, punto_t{5, 40000}, punto_t{8, 42500}, punto_t{12, 20000}})
        arr_AppendPunteroConTipo(curva, creapunto(p.x, p.y), vk_tipo_punto);
}

} // namespace

Panel_t* gallery_section_point_table()
{
    construye_curva();
    // The page frames every section with its own title.
    return edarrp2d_panel_edicion_funcion_min_2_ptos(curva, "", nullptr, "Time (s)", 0, 3600, 0.1, vk_unidad::ninguna,
                                                     "Load", 0, 1e7, 0.01, vk_unidad::kilonewtons, 0, 0);
}

void gallery_print_point_table()
{
    for (uint32_t i = 0; i < arr_NumElemsPuntero(curva); ++i) {
        const auto* p = static_cast<const punto_t*>(arr_GetPunteroConTipo(curva, i, vk_tipo_punto));
        gallery_printf("t=%.1f load=%.2f\n", p->x, p->y);
    }
    gallery_printf("load at t=3.5: %.2f\n", edarrp2d_get_valor_interpolado(curva, 3.5));
}
