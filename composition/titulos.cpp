// Titles placed above or left of a caller's panel, and bold title panels.
#include "composition/pnpanel_interno.h"
#include "support/check.h"
#include "support/text.h"

#include "vormika/pnpanel.h"

#include "platform/velkit/componente.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/sttext.h"

// Joins a title to a panel the caller already has, or builds a bold title as a panel of its own.
// The exported functions are thin: they pick a set of options and pass it on. Those that place a
// title go through pon_titulo or pon_titulo_u, which create the text component, and then
// pnpanel_coloca_titulo, which builds the container and overwrites the caller's Panel_t*. Those
// that return a bold title panel meet in pnpanel_crea_titulo_negrita, which works on wide text.
// The shaded title over a panel uses that function too, but does its own wrapping.
VK_MODULO(vk_modulo_pnpanel)

namespace {

constexpr const char* nombre_titulo = "titulo";

enum class Lugar { encima, izquierda };

struct OpcionesTitulo
{
    // Picks a border layout, with the title at an edge and the caller's panel in the centre; false
    // puts the two in a box.
    bool en_bordes = false;
    Lugar lugar = Lugar::encima;
    bool negrita = false;
    bool indentar = false;
};

// Lets a title stand alone: for a null panel the box keeps just what it already has.
void anade_si_hay(Panel_t* caja, Panel_t* panel)
{
    if (panel != nullptr)
        panel_anadePanel(caja, panel);
}

// Puts the title and the caller's panel together and the result in the
// caller's variable.
void pnpanel_coloca_titulo(const OpcionesTitulo& o, Componente_t* titulo, Panel_t** panel_datos)
{
    Panel_t* datos = *panel_datos;
    // The margin is set on the data panel alone, so the title above it stays unindented.
    if (o.indentar && datos != nullptr)
        panel_setMargen(datos, pnpaleta_tamano(vk_tamano::indentacion), 0);
    Panel_t* resultado = nullptr;
    if (o.en_bordes) {
        resultado = panel_creaConDisposicion(nombre_titulo, dispborde_creaDisposicionEnBordes());
        panel_anadeEnBorde(resultado, titulo, o.lugar == Lugar::encima ? vk_borde::norte : vk_borde::oeste);
        // Without data the centre stays empty and the title still sits at its edge.
        if (datos != nullptr)
            panel_setEnBorde(resultado, datos, vk_borde::centro);
    } else if (o.lugar == Lugar::encima) {
        resultado = panel_creaConDisposicion(nombre_titulo, dispcaja_creaCajaVertical());
        // Added first, so that the title comes before the data in the box.
        panel_anade(resultado, titulo);
        anade_si_hay(resultado, datos);
        panel_alinear(resultado, vk_alinea::arriba);
        panel_alinear(resultado, vk_alinea::expandido_horizontal);
    } else {
        resultado = panel_creaConDisposicion(nombre_titulo, dispcaja_creaCajaHorizontal());
        panel_anade(resultado, titulo);
        anade_si_hay(resultado, datos);
        panel_alinearPegado(resultado, vk_alinea::centro_vertical);
        panel_alinear(resultado, vk_alinea::izquierda);
    }
    *panel_datos = resultado;
}

// Creates the wide title, bold or plain, gives it the help text if there is one, and has it
// placed. Returns the address it received, which now leads to the container. A null panel_datos
// stops it before a component is created, whereas a null *panel_datos is accepted and gives a
// container with just the title.
Panel_t** pon_titulo_u(const WCHAR* titulo, const WCHAR* ayuda, Panel_t** panel_datos, const OpcionesTitulo& o)
{
    REQUIRE_NOT_NULL_OR(panel_datos, panel_datos);
    Componente_t* texto = o.negrita ? pnpanel_texto_negrita_u(titulo) : sttext_crea_u(titulo, vk_justifica::izquierda);
    if (ayuda != nullptr)
        comp_setAyuda_u(texto, ayuda);
    pnpanel_coloca_titulo(o, texto, panel_datos);
    return panel_datos;
}

// The ANSI road builds its title with the toolkit's ANSI creators.
Panel_t** pon_titulo(const char* titulo, const char* ayuda, Panel_t** panel_datos, const OpcionesTitulo& o)
{
    REQUIRE_NOT_NULL_OR(panel_datos, panel_datos);
    Componente_t* texto = o.negrita ? pnpanel_texto_negrita(titulo) : sttext_creaSimple(titulo);
    if (ayuda != nullptr)
        comp_setAyuda(texto, ayuda);
    pnpanel_coloca_titulo(o, texto, panel_datos);
    return panel_datos;
}

// Option sets shared by the ANSI and wide entry points, so that both give the same layout. A field
// not named keeps its default: izquierda sets lugar alone and so is not bold, indented or in
// borders.
constexpr OpcionesTitulo encima{};
constexpr OpcionesTitulo encima_indentado{.indentar = true};
constexpr OpcionesTitulo en_bordes{.en_bordes = true};
constexpr OpcionesTitulo izquierda{.lugar = Lugar::izquierda};
constexpr OpcionesTitulo negrita_encima{.negrita = true};
constexpr OpcionesTitulo negrita_indentado{.negrita = true, .indentar = true};
constexpr OpcionesTitulo negrita_en_bordes{.en_bordes = true, .negrita = true};
constexpr OpcionesTitulo negrita_izquierda{.lugar = Lugar::izquierda, .negrita = true};

struct OpcionesNegrita
{
    bool sombreado = false;
    // Chooses between the two shadings, so it has no effect unless sombreado is true.
    bool secundario = false;
    // VK_NINGUNO leaves the text without a maximum width.
    uint32_t ancho_maximo = VK_NINGUNO;
    const WCHAR* ayuda = nullptr;
    // Where to leave the text component that sits inside the panel; null when the caller does not
    // ask for it.
    Componente_t** texto_creado = nullptr;
};

// Common end of the bold title panels. Help and maximum width go on the text, shading on the panel
// around it. The panel is the return value; the text inside is handed out through texto_creado.
Panel_t* pnpanel_crea_titulo_negrita(const WCHAR* texto, const OpcionesNegrita& o)
{
    Componente_t* negrita = sttext_creaNegrita_u(texto);
    if (o.ayuda != nullptr)
        comp_setAyuda_u(negrita, o.ayuda);
    // The limit belongs to the static text, so it is set through sttext_getStText and not on the
    // component.
    if (o.ancho_maximo != VK_NINGUNO)
        sttext_establaceAnchoMaximo(sttext_getStText(negrita), o.ancho_maximo);
    Panel_t* panel = panel_crea("Titulo");
    panel_anade(panel, negrita);
    panel_alinear(panel, vk_alinea::arriba);
    panel_alinear(panel, vk_alinea::izquierda);
    // The conditional picks one of the two functions and the trailing (panel) calls it, so a
    // single shading is applied.
    if (o.sombreado)
        (o.secundario ? pnpanel_sombrea_secundario_panel : pnpanel_sombrea_panel)(panel);
    if (o.texto_creado != nullptr)
        *o.texto_creado = negrita;
    return panel;
}

} // namespace

Panel_t** pnpanel_pon_titulo_a_panel(const char* titulo, Panel_t** panel)
{
    return pon_titulo(titulo, nullptr, panel, encima);
}

Panel_t** pnpanel_pon_titulo_a_panel_u(const WCHAR* titulo, Panel_t** panel)
{
    return pon_titulo_u(titulo, nullptr, panel, encima);
}

Panel_t** pnpanel_pon_titulo_a_panel_con_indentacion(const char* titulo, Panel_t** panel)
{
    return pon_titulo(titulo, nullptr, panel, encima_indentado);
}

Panel_t** pnpanel_pon_titulo_a_panel_con_indentacion_u(const WCHAR* titulo, Panel_t** panel)
{
    return pon_titulo_u(titulo, nullptr, panel, encima_indentado);
}

// lugar keeps its default here, so the title goes to the north edge.
Panel_t** pnpanel_pon_titulo_a_panel_en_bordes(const char* titulo, Panel_t** panel)
{
    return pon_titulo(titulo, nullptr, panel, en_bordes);
}

Panel_t** pnpanel_pon_titulo_a_panel_en_bordes_u(const WCHAR* titulo, Panel_t** panel)
{
    return pon_titulo_u(titulo, nullptr, panel, en_bordes);
}

// This set leaves en_bordes false, so the title lands in the horizontal box and not at the west
// edge of a border layout.
Panel_t** pnpanel_pon_titulo_a_izquierda_panel(const char* titulo, Panel_t** panel)
{
    return pon_titulo(titulo, nullptr, panel, izquierda);
}

Panel_t** pnpanel_pon_titulo_a_izquierda_panel_u(const WCHAR* titulo, Panel_t** panel)
{
    return pon_titulo_u(titulo, nullptr, panel, izquierda);
}

Panel_t** pnpanel_pon_titulo_negrita_a_panel(const char* titulo, Panel_t** panel)
{
    return pon_titulo(titulo, nullptr, panel, negrita_encima);
}

Panel_t** pnpanel_pon_titulo_negrita_a_panel_u(const WCHAR* titulo, Panel_t** panel)
{
    return pon_titulo_u(titulo, nullptr, panel, negrita_encima);
}

Panel_t** pnpanel_pon_titulo_negrita_a_panel_con_indentacion(const char* titulo, Panel_t** panel)
{
    return pon_titulo(titulo, nullptr, panel, negrita_indentado);
}

Panel_t** pnpanel_pon_titulo_negrita_a_panel_con_indentacion_u(const WCHAR* titulo, Panel_t** panel)
{
    return pon_titulo_u(titulo, nullptr, panel, negrita_indentado);
}

Panel_t** pnpanel_pon_titulo_negrita_a_panel_en_bordes(const char* titulo, Panel_t** panel)
{
    return pon_titulo(titulo, nullptr, panel, negrita_en_bordes);
}

Panel_t** pnpanel_pon_titulo_negrita_a_panel_en_bordes_u(const WCHAR* titulo, Panel_t** panel)
{
    return pon_titulo_u(titulo, nullptr, panel, negrita_en_bordes);
}

Panel_t** pnpanel_pon_titulo_negrita_a_izquierda_panel(const char* titulo, Panel_t** panel)
{
    return pon_titulo(titulo, nullptr, panel, negrita_izquierda);
}

Panel_t** pnpanel_pon_titulo_negrita_a_izquierda_panel_u(const WCHAR* titulo, Panel_t** panel)
{
    return pon_titulo_u(titulo, nullptr, panel, negrita_izquierda);
}

// A null ayuda gives the same result as pnpanel_pon_titulo_negrita_a_panel.
Panel_t** pnpanel_pon_titulo_negrita_con_ayuda_a_panel(const char* titulo, const char* ayuda, Panel_t** panel)
{
    return pon_titulo(titulo, ayuda, panel, negrita_encima);
}

Panel_t** pnpanel_pon_titulo_negrita_con_ayuda_a_panel_u(const WCHAR* titulo, const WCHAR* ayuda, Panel_t** panel)
{
    return pon_titulo_u(titulo, ayuda, panel, negrita_encima);
}

Componente_t* pnpanel_texto_negrita(const char* texto)
{
    return sttext_creaNegrita(texto);
}

Componente_t* pnpanel_texto_negrita_u(const WCHAR* texto)
{
    return sttext_creaNegrita_u(texto);
}

// The temporary vk::Wide lives until the wide call has returned, so its text stays valid while the
// panel is built and must not be kept beyond that.
Panel_t* pnpanel_panel_texto_negrita(const char* texto)
{
    return pnpanel_panel_texto_negrita_u(vk::Wide{texto}, nullptr);
}

Panel_t* pnpanel_panel_texto_negrita_u(const WCHAR* texto, Componente_t** texto_creado)
{
    return pnpanel_crea_titulo_negrita(texto, {.texto_creado = texto_creado});
}

// Passing VK_NINGUNO as ancho gives the same panel as one with no limit.
Panel_t* pnpanel_texto_negrita_con_ancho_maximo_u(const WCHAR* texto, uint32_t ancho)
{
    return pnpanel_crea_titulo_negrita(texto, {.ancho_maximo = ancho});
}

Panel_t* pnpanel_texto_negrita_sombreado(const char* texto)
{
    return pnpanel_texto_negrita_sombreado_u(vk::Wide{texto}, nullptr);
}

Panel_t* pnpanel_texto_negrita_sombreado_u(const WCHAR* texto, Componente_t** texto_creado)
{
    return pnpanel_crea_titulo_negrita(texto, {.sombreado = true, .texto_creado = texto_creado});
}

Panel_t* pnpanel_texto_negrita_sombreado_secundario(const char* texto)
{
    return pnpanel_texto_negrita_sombreado_secundario_u(vk::Wide{texto});
}

// Needs both flags: sombreado turns the shading on and secundario chooses which one.
Panel_t* pnpanel_texto_negrita_sombreado_secundario_u(const WCHAR* texto)
{
    return pnpanel_crea_titulo_negrita(texto, {.sombreado = true, .secundario = true});
}

Panel_t* pnpanel_texto_negrita_sombreado_con_ayuda(const char* texto, const char* ayuda)
{
    return pnpanel_texto_negrita_sombreado_con_ayuda_u(vk::Wide{texto}, vk::Wide{ayuda});
}

Panel_t* pnpanel_texto_negrita_sombreado_con_ayuda_u(const WCHAR* texto, const WCHAR* ayuda)
{
    return pnpanel_crea_titulo_negrita(texto, {.sombreado = true, .ayuda = ayuda});
}

Panel_t* pnpanel_texto_negrita_sombreado_con_ancho_maximo(const char* texto, uint32_t ancho)
{
    return pnpanel_crea_titulo_negrita(vk::Wide{texto}, {.sombreado = true, .ancho_maximo = ancho});
}

Panel_t** pnpanel_pon_titulo_titulo_sombreado(const char* texto, Panel_t** panel)
{
    return pnpanel_pon_titulo_titulo_sombreado_u(vk::Wide{texto}, panel);
}

// Stacks a shaded title over the caller's panel. The title is a panel here and not a component, so
// pnpanel_coloca_titulo cannot take it and the box is built in place, with no alignment set on it.
// The caller's variable ends up holding the box.
Panel_t** pnpanel_pon_titulo_titulo_sombreado_u(const WCHAR* texto, Panel_t** panel)
{
    REQUIRE_NOT_NULL_OR(panel, panel);
    Panel_t* caja = panel_creaConDisposicion(nombre_titulo, dispcaja_creaCajaVertical());
    panel_anadePanel(caja, pnpanel_crea_titulo_negrita(texto, {.sombreado = true}));
    // *panel may be null; the box then holds just the title.
    anade_si_hay(caja, *panel);
    *panel = caja;
    return panel;
}
