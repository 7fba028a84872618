// The check groups page: a check-box group with its rule and associated
// panels, and the two group navigators with every one of their icons.
#include "examples/gallery/pages.h"

#include "vormika/mncamgru.h"
#include "vormika/pnpanel.h"
#include "vormika/pnseleccion.h"
#include "vormika/radiochk.h"

#include "platform/glifora2.h"
#include "platform/qzarstr.h"
#include "platform/serixa.h"
#include "platform/velkit.h"

#include <string>

namespace {

// Builds a page with a group of check boxes, a choice of section and two floor navigators, all
// bound to variables that keep their values between openings. The navigators share one Navegacion
// record, so moving with either rewrites the same label. Objects that the toolbars use after
// construction are tied to the page's component and destroyed with it, while the arrays that
// merely feed the controls are freed at once. After OK the checks and the chosen section are
// printed, and the replaced section text is released.
qzbool vigas = CIERTO, pilares = FALSO, muros = CIERTO, notas = FALSO;
// Bound to the check boxes inside the panels that accompany "Notes on the drawings" and "Walls".
qzbool con_huecos = FALSO, solo_cargas = CIERTO;

const WCHAR* const plantas[] = {u"Foundations", u"Ground floor", u"First floor", u"Second floor", u"Roof"};
// Must equal the number of entries in `plantas`: one navigator takes its groups from that array
// and the other from this count, and both index the same names.
constexpr uint32_t num_plantas = 5;

struct Navegacion
{
    Componente_t* rotulo = nullptr;
};

// `indice` counts from 0 and must be below num_plantas, since it is used on the array unchecked: 1
// gives "Editing: Ground floor".
void muestra(Navegacion* n, uint32_t indice)
{
    const std::u16string texto = u"Editing: " + std::u16string(plantas[indice]);
    comp_setTexto_u(n->rotulo, texto.c_str());
}

// Reports success in every case, as there is nothing here that could refuse the move.
qzbool cambia_de_planta(void* dato, uint32_t indice, Dialogo_t*)
{
    muestra(static_cast<Navegacion*>(dato), indice);
    return CIERTO;
}

// Changes the index in place for the navigator to read back. With five groups it becomes 4,
// "Roof"; zero groups would wrap around, so at least one is required.
qzbool elige_planta(void* dato, void*, uint32_t* indice, uint32_t* num_grupos, Dialogo_t*)
{
    // The application's own chooser would open here; this one jumps to the roof.
    *indice = *num_grupos - 1;
    muestra(static_cast<Navegacion*>(dato), *indice);
    return CIERTO;
}

// The panel and its check box share one name. `variable` is kept by address, so it has to outlive
// the panel; the callers pass globals.
Panel_t* panel_con_check(const char* nombre, const WCHAR* texto, qzbool* variable)
{
    Panel_t* p = panel_crea(nombre);
    panel_anade(p, nousar_check_crea_u(nombre, texto, variable));
    return p;
}

Panel_t* grupo_de_checks()
{
    radiochk_t* g = radiochk_crea_con_al_menos_un_check_marcado();
    radiochk_anade_u(g, "vigas", &vigas, u"Beams", nullptr, u"Check the beams of every floor", nullptr, nullptr);
    radiochk_anade_u(g, "pilares", &pilares, u"Columns", nullptr, nullptr, nullptr, nullptr);
    radiochk_anade_u(g, "muros", &muros, u"Walls", nullptr, nullptr,
                     panel_con_check("solo_cargas", u"Load-bearing only", &solo_cargas), nullptr);
    radiochk_anade_linea_horizontal(g);
    radiochk_anade_con_texto_negrita_u(g, "notas", &notas, u"Notes on the drawings", nullptr, nullptr,
                                       panel_con_check("huecos", u"Include openings", &con_huecos), nullptr);
    radiochk_set_boton_no_cuenta_como_al_menos_un_check_marcado(g);
    Panel_t* p = radiochk_panel_vertical(g);
    // Takes the panel by address, so `p` must be read again afterwards and not saved from before
    // the call.
    pnpanel_pon_titulo_a_panel_u(u"Elements to check (at least one)", &p);
    return p;
}

// The component calls its destroyers with a void**, so this and the next function only adapt the
// pointer type for the library's own ones.
void destruye_navegador(void** dato)
{
    mncamgru_destruye(reinterpret_cast<mncamgru_t**>(dato));
}

void destruye_menu(void** dato)
{
    arbmenu_destruye(reinterpret_cast<ArbolMenu_t**>(dato));
}

void destruye_navegacion(void** dato)
{
    delete static_cast<Navegacion*>(*dato);
    *dato = nullptr;
}

// The application's records, known to the user by their reference.
struct Perfil
{
    const WCHAR* referencia;
};
Perfil perfiles[] = {{u"IPE 200"}, {u"IPE 300"}, {u"HEB 160"}, {u"UPN 120"}};
// An owned copy, never one of the literals in `perfiles`, so that it can be freed when another
// choice replaces it.
WCHAR* perfil_elegido = nullptr;
WCHAR* perfil_anterior = nullptr;

WCHAR* referencia_perfil(void* dato)
{
    return widestr_nousar_copia(static_cast<Perfil*>(dato)->referencia, "gallery", __LINE__);
}

// The choice travels as reference text and not as an index or a pointer to a Perfil, so reordering
// `perfiles` does not change what is selected.
Panel_t* eleccion_de_perfil()
{
    ArrPuntero datos = arr_CreaPunteroConTipo(0);
    for (Perfil& p : perfiles)
        arr_AppendPunteroConTipo(datos, &p);
    // Happens on the first opening only; later ones start from the last choice. The text has to
    // match a reference in `perfiles`.
    if (perfil_elegido == nullptr)
        perfil_elegido = widestr_nousar_copia(u"HEB 160", "gallery", __LINE__);
    // Remembers the pointer from before the dialog, so that tras_aceptar can tell whether it was
    // replaced.
    perfil_anterior = perfil_elegido;
    Panel_t* p = pnseleccion_nousar_panel_seleccion_dato_segun_referencias(datos, FALSO, VK_NINGUNO, nullptr,
                                                                           referencia_perfil, &perfil_elegido);
    // Frees the array but passes no destroyer for its elements, because they point into the static
    // `perfiles`.
    arr_DestruyeEstructurasConTipo(&datos, nullptr);
    pnpanel_pon_titulo_a_panel_u(u"Section of the beams", &p);
    return p;
}

Panel_t* construye()
{
    auto* nav = new Navegacion;
    // The label has to exist before muestra writes to it. The starting floor, 1, is the same one
    // given to both navigators below, so label and toolbars agree from the start.
    nav->rotulo = sttext_crea_u(u"", vk_justifica::izquierda);
    muestra(nav, 1);

    mncamgru_t* izq_der =
        mncamgru_nousar_crea_izquierda_derecha(u"Floors", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               cambia_de_planta, elige_planta, nav, nullptr, nullptr, nullptr);
    ArrCADENA_u titulos = arr_CreaCADENA_u(0);
    for (const WCHAR* t : plantas)
        arr_AppendCADENA_u(titulos, t);
    mncamgru_define_grupos_con_textos(izq_der, titulos, 1);
    // The titles are needed only to define the groups, so the array goes as soon as that is done.
    arr_DestruyeCADENA_u(&titulos);
    Panel_t* barra = mncamgru_panel(izq_der);

    mncamgru_t* arr_ab = mncamgru_nousar_crea_subir_bajar(u"Floors", nullptr, nullptr, nullptr, nullptr,
                                                          cambia_de_planta, elige_planta, nav, nullptr);
    mncamgru_define_grupos(arr_ab, num_plantas, 1);
    // This navigator is taken as a menu and turned into a toolbar here, so the menu is one more
    // object for the page to destroy at the end.
    ArbolMenu_t* menu = mncamgru_menu(arr_ab);
    Panel_t* vertical = pnpanel_panel_toolbar_menu(menu);

    Panel_t* navegadores =
        pnpanel_crea_en_vertical_2("navegadores", barra, vertical, pnpanel_alineacion::arriba_izquierda_margen);
    Panel_t* rotulo = pnpanel_encapsula(nav->rotulo, vk_alinea::izquierda);
    Panel_t* navegacion =
        pnpanel_crea_en_vertical_2("navegacion", navegadores, rotulo, pnpanel_alineacion::arriba_izquierda_margen);
    pnpanel_pon_titulo_a_panel_u(u"Moving between floors", &navegacion);

    Panel_t* arriba = pnpanel_crea_en_horizontal_2("elecciones", grupo_de_checks(), eleccion_de_perfil(),
                                                   pnpanel_alineacion::arriba_izquierda_margen);
    Panel_t* pagina = pnpanel_crea_en_vertical_2("checkgroups", arriba, navegacion,
                                                 pnpanel_alineacion::arriba_izquierda_pegado_margen);
    // The records outlive every toolbar built from them: the page's outer
    // panel is destroyed after its children.
    Componente_t* comp = panel_getComp(pagina);
    // Each pointer is registered with a type name and a destroyer for that same type; the
    // destroyers cast from void, so a mismatched pair would compile without complaint.
    comp_destruyeDato(comp, "struct ArbolMenu_t *", menu, destruye_menu);
    comp_destruyeDato(comp, "struct mncamgru_t *", izq_der, destruye_navegador);
    comp_destruyeDato(comp, "struct mncamgru_t *", arr_ab, destruye_navegador);
    comp_destruyeDato(comp, "Navegacion *", nav, destruye_navegacion);
    return pagina;
}

// Compares addresses, not texts: choosing the same section again still frees the old string if a
// new copy was stored. With an unchanged pointer nothing is freed, since perfil_elegido still uses
// it.
void tras_aceptar()
{
    gallery_printf("beams %u, columns %u, walls %u (load-bearing only %u), notes %u (openings %u)\n", vigas, pilares,
                   muros, solo_cargas, notas, con_huecos);
    // OK wrote a new copy of the chosen reference; the old text is ours to free.
    if (perfil_anterior != perfil_elegido)
        widestr_nousar_destruye(&perfil_anterior, "gallery", __LINE__);
    char* seccion = glifora2_UNICODE_a_ANSI(perfil_elegido);
    gallery_printf("section %s\n", seccion);
    glifora2_destruye_ANSI(&seccion);
}

const GalleryRegistration registro({.nombre = "checkgroups",
                                    .descripcion = "Check groups and group navigation",
                                    .resumen = "Check boxes under a rule, and the menus that move between groups",
                                    .construye = construye,
                                    .tras_aceptar = tras_aceptar});

} // namespace
