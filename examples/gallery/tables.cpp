// The tables page: its sections side by side, each in a titled frame.
#include "examples/gallery/pages.h"
#include "examples/gallery/tables_sections.h"

#include "platform/velkit/panel.h"

#include <array>

namespace {

constexpr std::array secciones = {
    TablesSection{"Load curve", gallery_section_point_table, gallery_print_point_table},
    TablesSection{"Unit prices", gallery_section_price_matrix, gallery_print_price_matrix},
};

Panel_t* construye()
{
    Panel_t* pagina = panel_creaConDisposicion("tablas", dispcaja_creaCajaHorizontal());
    for (const TablesSection& s : secciones) {
        Panel_t* seccion = s.construye();
        panel_setTituloMarco(seccion, s.titulo, 1);
        panel_anadePanel(pagina, seccion);
    }
    return pagina;
}

void tras_aceptar()
{
    for (const TablesSection& s : secciones)
        if (s.tras_aceptar != nullptr)
            s.tras_aceptar();
}

const GalleryRegistration registro({.nombre = "tables",
                                    .descripcion = "Tables",
                                    .resumen = "A load curve with interpolation and a matrix of unit prices",
                                    .construye = construye,
                                    .tras_aceptar = tras_aceptar});

} // namespace
