// A titled multi-line text area bound to the caller's text.
#include "composition/pnpanel_interno.h"
#include "support/check.h"

#include "vormika/pnpanel.h"

#include "platform/qzarmath.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/sttext.h"
#include "platform/velkit/toolkit.h"

// Builds a multi-line edit area tied to the caller's string and, for the panel version, stacks it
// in a vertical box under an optional title. The box is aligned to the top and expanded across the
// width.
VK_MODULO(vk_modulo_pnpanel)

namespace {

constexpr uint32_t columnas_minimas = 4;

} // namespace

Componente_t* vk::pnpanel::pnpanel_crea_area_texto_con_dato(const char* nombre, WCHAR** texto, uint32_t filas,
                                                            uint32_t columnas)
{
    Componente_t* area = nousar_edittext_creaAreaTextoConDato_u(nombre, texto, filas, columnas, vk_barras::vertical);
    uint32_t ancho = 0, alto = 0;
    toolkit_getDimensionChar(vk_letra::normal, &ancho, &alto);
    // The minimum width is four characters whatever columnas asks for, so the area can shrink
    // sideways, while the height keeps every row. With characters of 8 by 16 pixels and 5 rows,
    // the minimum is 32 by 80.
    comp_setDimMinimaExigida(area, cambtipo_ulong_a_ushort_max(columnas_minimas * ancho),
                             cambtipo_ulong_a_ushort_max(filas * alto));
    return area;
}

Panel_t* pnpanel_panel_area_texto_con_dato(const char* nombre, const WCHAR* titulo, WCHAR** texto, uint32_t filas,
                                           uint32_t columnas, Componente_t** area)
{
    Panel_t* caja = panel_creaConDisposicion(nombre, dispcaja_creaCajaVertical());
    if (titulo != nullptr)
        panel_anade(caja, sttext_creaSimple_u(titulo));
    Componente_t* edicion =
        vk::pnpanel::pnpanel_crea_area_texto_con_dato("edicion_descripcion", texto, filas, columnas);
    panel_anade(caja, edicion);
    panel_alinear(caja, vk_alinea::arriba);
    panel_alinear(caja, vk_alinea::expandido_horizontal);
    // Callers that need the edit component itself get it here; null means they don't.
    if (area != nullptr)
        *area = edicion;
    return caja;
}
