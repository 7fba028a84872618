// The editors page: small value editors, as an application places them in
// its own panels.
#include "examples/gallery/pages.h"

#include "vormika/dpcalc.h"
#include "vormika/editmanexp.h"
#include "vormika/pnbustxt.h"
#include "vormika/pnlcomip.h"
#include "vormika/pnlrango.h"
#include "vormika/pnlundec.h"
#include "vormika/pnmantiexp.h"
#include "vormika/pnpanel.h"

#include "platform/fundal.h"
#include "platform/glifora2.h"
#include "platform/qzarstr.h"
#include "platform/qzudconf.h"
#include "platform/serixa.h"
#include "platform/velkit/boton.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"
#include "platform/velkit/sttext.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace {

// Builds a gallery page of value editors over the variables declared here. The editors are given
// the addresses of these variables, so the values outlive the page and show again when it is next
// opened. construye stacks three groups: rows of numbers and addresses, the texts from
// textos_y_busqueda, and the sliders from deslizadores. Two buttons open dialogs, the calculator
// and the section catalogue, whose handlers copy an accepted result back into the same variables.
// tras_aceptar then prints what they hold.
double modulo_elastico = 2.1e8;
double tolerancia = 0.0025;
// Null until construye first runs, which gives it a heap copy that the address editor can work on
// through the pointer's address.
char* direccion = nullptr;
double luz = 6.5;
double canto = 0.45;
uint32_t ensayo = 3;
uint32_t unidades = 1;
uint16_t decimales = 0;
char* maquina = nullptr;
WCHAR* seccion = nullptr;
WCHAR* ciudad = nullptr;
WCHAR* pais = nullptr;
WCHAR* hormigon = nullptr;
double pendiente = 15;
double contraflecha = 20;
// Kept apart from the camber itself, so switching the check off does not lose the number: the
// report can read "off 20".
qzbool con_contraflecha = CIERTO;
// Made once with the texts below and kept between openings, because the drop-down takes the array
// itself and not its address.
ArrCADENA_u hormigones = nullptr;
uso_unidad_t* grados = nullptr;
uso_unidad_t* milimetros = nullptr;
// Owns its text, so it stays valid after abre_catalogo destroys the data it was read from. Empty
// until a section is chosen.
std::u16string elegido_en_catalogo;

// The title width of 26 is repeated in construye for the tolerance row, which is assembled by
// hand; the two must change together for the fields to start in one column.
Panel_t* fila(const char* nombre, const WCHAR* titulo, Componente_t* comp)
{
    Panel_t* p = panel_creaConDisposicion(nombre, dispcaja_creaCajaHorizontal());
    panel_anade(p, sttext_creaEx_u(titulo, vk_justifica::izquierda, 26));
    panel_anade(p, comp);
    panel_alinear(p, vk_alinea::izquierda);
    panel_alinear(p, vk_alinea::centro_vertical);
    return p;
}

// The dialog works on arrays filled from luz and canto, not on the variables, so leaving it
// without accepting changes nothing. Index 0 is the span and 1 the depth in all four arrays; a
// third value would need a name, a value and both limits at the same index.
void abre_calculadora(Evento_t* evento, bloque_parametros_t*)
{
    ArrCADENA_u nombres = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(nombres, u"Span");
    arr_AppendCADENA_u(nombres, u"Depth");
    ArrDouble valores = arr_CreaDouble(2);
    ArrDouble minimos = arr_CreaDouble(2);
    ArrDouble maximos = arr_CreaDouble(2);
    arr_SetDouble(valores, 0, luz);
    arr_SetDouble(valores, 1, canto);
    for (uint32_t i = 0; i < 2; ++i) {
        // Both values get the limits 0 to 100, so the starting 6.5 and 0.45 lie within them.
        arr_SetDouble(minimos, i, 0);
        arr_SetDouble(maximos, i, 100);
    }
    // Only a result of 1 writes back. The values go straight into the page's variables, so they
    // stay even if the page itself is then cancelled.
    if (dpcalc_lanzarCalculadora(dialogo_getDialogoAccion(evento), nombres, valores, minimos, maximos, 1, 0) == 1) {
        luz = arr_GetDouble(valores, 0);
        canto = arr_GetDouble(valores, 1);
    }
    // Reached on both outcomes, and only after the results have been read out of valores.
    arr_DestruyeCADENA_u(&nombres);
    arr_DestruyeDouble(&valores);
    arr_DestruyeDouble(&minimos);
    arr_DestruyeDouble(&maximos);
}

// Takes null as empty text. The result is copied into a std::string before the converted buffer is
// destroyed, which lets tras_aceptar hold several conversions at once within a single print call.
std::string utf8(const WCHAR* texto)
{
    char* a = glifora2_UNICODE_a_ANSI(texto != nullptr ? texto : u"");
    std::string r = a;
    glifora2_destruye_ANSI(&a);
    return r;
}

// Keeps the order of the list. The caller receives a new array.
ArrCADENA_u textos(std::initializer_list<const WCHAR*> lista)
{
    ArrCADENA_u a = arr_CreaCADENA_u(0);
    for (const WCHAR* t : lista)
        arr_AppendCADENA_u(a, t);
    return a;
}

// The editors take the address of a WCHAR pointer, which a literal cannot offer, hence the copy.
// The line recorded is the one in here, whichever caller asked.
WCHAR* copia(const WCHAR* texto)
{
    return widestr_nousar_copia(texto, "gallery", __LINE__);
}

// A catalogue of sections searched by word: families as folders, the use
// count, the standard, and one withdrawn section that cannot be chosen.
void abre_catalogo(Evento_t* evento, bloque_parametros_t*)
{
    struct Perfil
    {
        const WCHAR* familia;
        const WCHAR* nombre;
        const WCHAR* descripcion;
        uint32_t usos;
        qzbool vigente;
    };
    // Rows of one family must stay together: a folder opens whenever the family differs from that
    // of the row before, so a Rolled row placed after the Hollow ones would open a second Rolled
    // folder.
    static constexpr Perfil perfiles[] = {
        {u"Rolled", u"IPE 200", u"I beam, medium flanges", 14, CIERTO},
        {u"Rolled", u"IPE 300", u"I beam, medium flanges", 6, CIERTO},
        {u"Rolled", u"HEB 160", u"H column, wide flanges", 9, CIERTO},
        {u"Rolled", u"IPN 120", u"I beam, tapered flanges (withdrawn)", 0, FALSO},
        {u"Hollow", u"SHS 100.5", u"Square hollow section", 3, CIERTO},
        {u"Hollow", u"CHS 114.3.4", u"Circular hollow section", 1, CIERTO},
    };
    pnbustxt_t* catalogo = pnbustxt_crea_vacio();
    pnbustxt_set_atributo_titulos_columnas(catalogo, u"Section", u"Family and shape", u"Uses", u"Standard");
    pnbustxt_set_ancho_minimo_edit_texto(catalogo, 72);
    const WCHAR* familia = nullptr;
    for (const Perfil& p : perfiles) {
        // Compares the characters, since equal literals need not share an address. The null test
        // comes first because a string_view cannot be built from null.
        if (familia == nullptr || std::u16string_view(familia) != p.familia) {
            // Nothing is open on the first row. On SHS 100.5 this closes Rolled before Hollow
            // starts, so the folders stay side by side and not nested.
            if (familia != nullptr)
                pnbustxt_fin_directorio(catalogo);
            pnbustxt_inicia_directorio(catalogo, p.familia);
            familia = p.familia;
        }
        pnbustxt_append_texto(catalogo, p.nombre, p.descripcion, p.usos, u"EN 10365", nullptr, FALSO, p.vigente);
    }
    // The loop closes a folder only when another follows, so the last one, Hollow, is closed here.
    pnbustxt_fin_directorio(catalogo);
    // The panel is given this pointer's address to report the choice; it is still null if nothing
    // was chosen.
    pnbustext_datos_texto_t* elegido = nullptr;
    Panel_t* panel = pnbustxt_panel(catalogo, nullptr, nullptr, FALSO, &elegido);
    // Both tests are needed: accepting may come without a choice, and a choice may be followed by
    // a cancel. In either case the section chosen earlier stays.
    if (pnbustxt_lanza_dialogo_buscar("catalogo", dialogo_getDialogoAccion(evento), u"Section catalogue", panel) ==
            CIERTO &&
        elegido != nullptr)
        elegido_en_catalogo = pnbustxt_get_texto_codigo_de_datos_texto(elegido);
    // Outside the accepted branch, so that a choice made before cancelling is destroyed too. The
    // code text has been copied by now.
    if (elegido != nullptr)
        pnbustext_destruye_datos_texto(&elegido);
}

// Texts chosen from offered values, an editable drop-down and a search.
Panel_t* textos_y_busqueda()
{
    // seccion stands for all five variables, which are filled together on the first build; later
    // builds keep what the user left. A new persistent text belongs in this block.
    if (seccion == nullptr) {
        seccion = copia(u"IPE 200");
        ciudad = copia(u"Lyon");
        pais = copia(u"FR");
        hormigon = copia(u"C30/37");
        hormigones = textos({u"C20/25", u"C25/30", u"C30/37", u"C35/45", u"C40/50"});
    }
    ArrCADENA_u secciones = textos({u"IPE 200", u"IPE 240", u"IPE 300", u"HEB 160", u"HEB 200"});
    i_edit_t* e1 = pnpanel_ed_texto_con_boton_incorporar_1_ArrCadenaU(
        "seccion", u"Beam section", u"Choose a section", &seccion, 12, &secciones, CIERTO, FALSO, FALSO, nullptr);
    // The two lists run in parallel, Lyon with FR and Porto with PT, so an entry added to one
    // needs its partner at the same position in the other.
    ArrCADENA_u ciudades = textos({u"Lyon", u"Porto", u"Turin", u"Valencia"});
    ArrCADENA_u paises = textos({u"FR", u"PT", u"IT", u"ES"});
    i_edit_t* e2 = pnpanel_ed_texto_con_boton_incorporar_2_ArrCadenaU(
        "emplazamiento", u"Site", u"Choose a city", u"City", &ciudad, 10, &ciudades, u"Country", &pais, 3, &paises,
        CIERTO, pnpanel_union_textos::parentesis, 16, FALSO, CIERTO, CIERTO, nullptr);
    Panel_t* desplegable =
        pnpanel_panel_cajasel_popup_editable("hormigon", nullptr, hormigones, &hormigon, 120, 160, CIERTO, nullptr);
    // The incorporate rows frame their edits; the other panels of the value
    // column start as far in.
    const uint16_t separacion_titulo = pnpaleta_tamano(vk_tamano::marco_pequeno);
    panel_setMargen(desplegable, separacion_titulo, 0);
    i_edit_t* e3 = pnpanel_ed_sttext_y_panel_u(u"Concrete class", desplegable, 0);
    Componente_t* buscar =
        boton_creaConImagen_u("buscar", pnbustxt_texto_boton_buscar(), pnbustxt_icono_boton_buscar2(), 0,
                              rcpaccion_creaConDato(abre_catalogo, nullptr));
    // The button is wrapped in a panel because both the margin and the titled row below are
    // applied to panels.
    Panel_t* panel_buscar = pnpanel_encapsula_comp_alineado(buscar, pnpanel_alineacion::centro_izquierda);
    panel_setMargen(panel_buscar, separacion_titulo, 0);
    i_edit_t* e4 = pnpanel_ed_sttext_y_panel_u(u"Catalogue", panel_buscar, 0);
    Panel_t* form = pnpanel_crea_en_vertical_edits_5("textos", pnpanel_ed_ali_izquierda(), e1, e2, e3, e4);
    panel_setTituloMarco_u(form, u"Texts and choices", 6);
    return form;
}

// Two sliders, each in a frame of its own.
Panel_t* deslizadores()
{
    // Both units are made on the first build and reused afterwards; testing grados alone is enough
    // because they are created together.
    if (grados == nullptr) {
        grados = qzudcuso_crea(vk_unidad::grados, 0, FALSO, 0, 0);
        milimetros = qzudcuso_crea_ex(u"mm", 1.0, 0, FALSO, 0, 0);
    }
    // Runs from 0 to 45 in steps of 5, so the starting slope of 15 falls on the fourth position.
    Panel_t* inclinacion = pnpanel_panel_trackbar("pendiente", u"Slope", &pendiente, 0, 45, 5, grados);
    panel_setTituloMarco_u(inclinacion, u"Roof", 6);
    // The camber is held in millimetres, so that the slider steps 5 mm.
    Panel_t* flecha = pnpanel_panel_trackbar_con_check_activacion("contraflecha", u"Camber", &con_contraflecha,
                                                                  &contraflecha, 0, 40, 5, milimetros);
    panel_setTituloMarco_u(flecha, u"Beam", 6);
    Panel_t* fila_deslizadores = panel_creaConDisposicion("deslizadores", dispcaja_creaCajaHorizontal());
    panel_anadePanel(fila_deslizadores, inclinacion);
    panel_anadePanel(fila_deslizadores, flecha);
    return fila_deslizadores;
}

Panel_t* construye()
{
    // Filled only once, so reopening the page keeps the address last entered.
    if (direccion == nullptr)
        direccion = cad_copia_cadena("192.168.1.10");
    Panel_t* caja = panel_creaConDisposicion("editores", dispcaja_creaCajaVertical());
    panel_anadePanel(caja, fila("cientifico", u"Elastic modulus (kN/m²)",
                                editmanexp_crea("modulo", &modulo_elastico, 12, 2, nullptr)));
    // The limits are 1e-9 and 1, and the value is in metres: the starting 0.0025 is 2.5 times ten
    // to the power of -3.
    Panel_t* mantisa = pnmantiexp_panel_mantisa_y_exponente(&tolerancia, 1e-9, 1, u"m", u"Tolerance");
    Panel_t* fila_mantisa = panel_creaConDisposicion("tolerancia", dispcaja_creaCajaHorizontal());
    panel_anade(fila_mantisa, sttext_creaEx_u(u"Tolerance", vk_justifica::izquierda, 26));
    panel_anadePanel(fila_mantisa, mantisa);
    panel_alinear(fila_mantisa, vk_alinea::izquierda);
    panel_alinear(fila_mantisa, vk_alinea::centro_vertical);
    panel_anadePanel(caja, fila_mantisa);
    panel_anadePanel(caja, fila("ip", u"Server address", pnlcomip_edit_ip(&direccion)));
    if (maquina == nullptr)
        maquina = cad_copia_cadena("");
    panel_anadePanel(caja, fila("maquina", u"Licence server", pnlcomip_dame_cajasel_ips_maquina(&maquina)));
    EditULong_t* edit_ensayo = nullptr;
    Panel_t* rango = pnlrango_crea_panel_de_rango_y_dame_editulon(&ensayo, 1, 24, 5, CIERTO, u"Load test", nullptr,
                                                                  &edit_ensayo, nullptr);
    // fila takes a component, so the range panel is passed as its component.
    panel_anadePanel(caja, fila("ensayo", u"Load test", panel_getComp(rango)));
    panel_anadePanel(caja,
                     fila("acotacion", u"Dimensions in", pnlundec_crea_componente(&unidades, &decimales, "unidades")));
    Componente_t* boton =
        boton_crea_u("calculadora", u"Calculator...", rcpaccion_creaConDato(abre_calculadora, nullptr));
    panel_anadePanel(caja, fila("calculo", u"Span and depth", boton));
    panel_alinear(caja, vk_alinea::izquierda);
    panel_alinear(caja, vk_alinea::arriba);
    panel_set_margen_entre_celdas(caja, 4);
    panel_setTituloMarco_u(caja, u"Numbers and addresses", 6);

    Panel_t* pagina = panel_creaConDisposicion("pagina", dispcaja_creaCajaVertical());
    panel_anadePanel(pagina, caja);
    panel_anadePanel(pagina, textos_y_busqueda());
    panel_anadePanel(pagina, deslizadores());
    panel_alinear(pagina, vk_alinea::expandido_horizontal);
    // The groups one under the other; a taller dialog leaves its room below.
    panel_alinearPegado(pagina, vk_alinea::arriba);
    panel_set_margen_entre_celdas(pagina, 6);
    return pagina;
}

// The std::string temporaries from utf8 live until the end of the print statement, so their c_str
// pointers stay valid while it runs. The plain char pointers are tested for null here, while utf8
// does that for the wide ones.
void tras_aceptar()
{
    gallery_printf("modulus %g, tolerance %g, address %s, licence server %s, load test %u, unit %u with %u decimals, "
                   "span %g, depth %g\n",
                   modulo_elastico, tolerancia, direccion != nullptr ? direccion : "",
                   maquina != nullptr ? maquina : "", ensayo, unidades, decimales, luz, canto);
    gallery_printf("section %s, site %s (%s), concrete %s, slope %g, camber %s %g, chosen in the catalogue %s\n",
                   utf8(seccion).c_str(), utf8(ciudad).c_str(), utf8(pais).c_str(), utf8(hormigon).c_str(), pendiente,
                   con_contraflecha == CIERTO ? "on" : "off", contraflecha, utf8(elegido_en_catalogo.c_str()).c_str());
}

// The page's functions have internal linkage, so the pointers handed over here are how the gallery
// reaches them.
const GalleryRegistration registro({.nombre = "editors",
                                    .descripcion = "Value editors",
                                    .resumen = "A catalogue search, ranges, units, an address, sliders, the calculator",
                                    .construye = construye,
                                    .tras_aceptar = tras_aceptar});

} // namespace
