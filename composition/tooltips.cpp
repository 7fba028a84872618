// Tooltip panels: a text, optionally under a bold title and beside an image,
// with the look of a tooltip; and a panel whose background is lit like a
// tooltip while a check is ticked.
#include "composition/pnpanel_imagenes.h"
#include "composition/pnpanel_interno.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/text.h"

#include "vormika/pnpanel.h"

#include "platform/qzarmath.h"
#include "platform/qzarstr.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/fondo.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/sttext.h"

using namespace vk::pnpanel;

// Builds tooltip panels from optional parts: an image at the west edge and, in the centre, a box
// with a title above a text. The exported functions convert ANSI text to wide where needed and
// fill an OpcionesTooltip, from which pnpanel_crea_panel_tooltip assembles the panel. Whether the
// content is one short line is decided once and governs the vertical alignment of both image and
// text. Apart from that, pnpanel_activa_desactiva_fondo_tooltip_segun_check ties the background of
// an existing panel to a check.
VK_MODULO(vk_modulo_pnpanel)

namespace {

/// The dialog's own look of a row text, and no fixed width.
constexpr AspectoTexto aspecto_normal = 0;
constexpr uint16_t sin_ancho_fijo = 0;
/// A tab is shown as this many spaces.
constexpr const WCHAR* espacios_tabulador = u"     ";

/// A tooltip of no title and at most one short line is centred vertically.
bool es_una_linea(const WCHAR* titulo, const WCHAR* texto, uint32_t ancho)
{
    if (widestr_nousar_hay_texto(titulo) == CIERTO)
        return false;
    // Presence is tested first, so a missing text returns before it is measured. With ancho 40 and
    // no line break, 40 characters still count as one line and 41 do not.
    return widestr_nousar_hay_texto(texto) == FALSO || (!tiene_salto(texto) && widestr_longitud(texto) <= ancho);
}

uint32_t alineacion_vertical(bool una_linea)
{
    return una_linea ? vk_alinea::centro_vertical : vk_alinea::arriba;
}

Panel_t* pnpanel_crea_contenido_tooltip(const WCHAR* titulo, const WCHAR* texto, uint32_t ancho, bool una_linea)
{
    Panel_t* caja = panel_creaConDisposicion("tooltip", dispcaja_creaCajaVertical());
    // The paragraph creator is given 16-bit widths, so ancho is narrowed once for title and text.
    const uint16_t ancho_maximo = cambtipo_ulong_a_ushort_max(ancho);
    if (widestr_nousar_hay_texto(titulo) == CIERTO)
        panel_anade(caja, pnpanel_crea_texto_parrafos(titulo, CIERTO, vk_justifica::izquierda, aspecto_normal,
                                                      sin_ancho_fijo, ancho_maximo));
    if (texto != nullptr) {
        // The replacement needs a writable copy, since texto is the caller's. It receives the
        // address of copia and may change the pointer, so the owner is built from it only
        // afterwards.
        WCHAR* copia = vk::copy_or_null(texto);
        widestr_nousar_reemplaza_todas_cadenas(&copia, u"\t", espacios_tabulador);
        const vk::OwnedWide sin_tabuladores{copia};
        panel_anade(caja, pnpanel_crea_texto_parrafos(sin_tabuladores, FALSO, vk_justifica::izquierda, aspecto_normal,
                                                      sin_ancho_fijo, ancho_maximo));
    }
    panel_alinear(caja, alineacion_vertical(una_linea));
    panel_alinear(caja, vk_alinea::expandido_horizontal);
    return caja;
}

struct OpcionesTooltip
{
    /// Taken over; null for none.
    Imagen_t* imagen = nullptr;
    const WCHAR* titulo = nullptr;
    const WCHAR* texto = nullptr;
    /// Characters a line.
    uint32_t ancho = 0;
    bool con_fondo = true;
};

// A null part leaves its place in the border layout empty; with neither image nor texts the result
// is a bare panel, still with the background if con_fondo is true.
Panel_t* pnpanel_crea_panel_tooltip(const OpcionesTooltip& o)
{
    Panel_t* ayu = panel_creaConDisposicion("ayu", dispborde_creaDisposicionEnBordes());
    const bool una_linea = es_una_linea(o.titulo, o.texto, o.ancho);
    if (o.imagen != nullptr) {
        Panel_t* imagen = pnpanel_crea_panel_imagen(o.imagen, {});
        // Same una_linea as the text box: centred beside one short line, at the top beside more.
        panel_alinear(imagen, alineacion_vertical(una_linea));
        panel_alinear(imagen, vk_alinea::expandido_horizontal);
        const uint16_t margen = pnpaleta_tamano(vk_tamano::marco_pequeno);
        panel_setMargenVertical(imagen, margen, 0);
        panel_setMargen(imagen, 0, margen);
        panel_setEnBorde(ayu, imagen, vk_borde::oeste);
    }
    if (o.titulo != nullptr || o.texto != nullptr)
        panel_setEnBorde(ayu, pnpanel_crea_contenido_tooltip(o.titulo, o.texto, o.ancho, una_linea), vk_borde::centro);
    if (o.con_fondo)
        pnfondo_set_apariencia_panel_tooltip(ayu);
    return ayu;
}

// Reads the check's current state and not the event, so it can also be called directly with a null
// event.
void aplica_fondo_segun_check(Evento_t*, Componente_t* check, Panel_t* panel)
{
    const uint32_t fondo =
        comp_estaMarcado(check) == CIERTO ? vk_fondo_tema::tooltip_activo : vk_fondo_tema::tooltip_inactivo;
    pnfondo_set_apariencia_panel_plano(panel, 0, 0, pnpaleta_color_rgbe_tema_fondo(fondo), VK_NINGUNO);
}

} // namespace

Panel_t* pnpanel_panel_tooltip_u(const WCHAR* texto, uint32_t ancho)
{
    return pnpanel_crea_panel_tooltip({.texto = texto, .ancho = ancho});
}

Panel_t* pnpanel_panel_tooltip(const char* texto, uint32_t ancho)
{
    return pnpanel_panel_tooltip_u(vk::Wide{texto}, ancho);
}

Panel_t* pnpanel_panel_tooltip_sin_fondo_u(const WCHAR* texto, uint32_t ancho)
{
    return pnpanel_crea_panel_tooltip({.texto = texto, .ancho = ancho, .con_fondo = false});
}

Panel_t* pnpanel_panel_tooltip_sin_fondo(const char* texto, uint32_t ancho)
{
    return pnpanel_panel_tooltip_sin_fondo_u(vk::Wide{texto}, ancho);
}

Panel_t* pnpanel_panel_tooltip_con_titulo_u(const WCHAR* titulo, const WCHAR* texto, uint32_t ancho)
{
    return pnpanel_crea_panel_tooltip({.titulo = titulo, .texto = texto, .ancho = ancho});
}

Panel_t* pnpanel_panel_tooltip_con_titulo(const char* titulo, const char* texto, uint32_t ancho)
{
    return pnpanel_panel_tooltip_con_titulo_u(vk::Wide{titulo}, vk::Wide{texto}, ancho);
}

// con_fondo drops the background alone; layout and alignment are those of the version that has it.
Panel_t* pnpanel_panel_tooltip_sin_fondo_con_titulo_u(const WCHAR* titulo, const WCHAR* texto, uint32_t ancho)
{
    return pnpanel_crea_panel_tooltip({.titulo = titulo, .texto = texto, .ancho = ancho, .con_fondo = false});
}

// The tooltip takes the image over, so the caller must not release it afterwards.
Panel_t* pnpanel_panel_tooltip_con_imagen_u(Imagen_t* imagen, const WCHAR* texto, uint32_t ancho)
{
    return pnpanel_crea_panel_tooltip({.imagen = imagen, .texto = texto, .ancho = ancho});
}

Panel_t* pnpanel_panel_tooltip_con_imagen(Imagen_t* imagen, const char* texto, uint32_t ancho)
{
    return pnpanel_panel_tooltip_con_imagen_u(imagen, vk::Wide{texto}, ancho);
}

void pnpanel_activa_desactiva_fondo_tooltip_segun_check(Panel_t* panel, Componente_t* check)
{
    REQUIRE_NOT_NULL(panel);
    REQUIRE_NOT_NULL(check);
    // The check appears twice: as the component listened to, and as the argument the handler gets
    // after the event.
    vk::on_action<aplica_fondo_segun_check>(check, check, panel);
    // Runs the handler once now, so that the background matches the check before its first action.
    aplica_fondo_segun_check(nullptr, check, panel);
}
