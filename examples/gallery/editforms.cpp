// The edit forms page: the data of a building project, as a structural
// application would ask for them. Texts, numbers with units, a date, checks
// that govern rows, help, extra buttons and status icons; after OK the
// variables are printed.
#include "examples/gallery/pages.h"

#include "vormika/pnpanel.h"

#include "platform/fundal.h"
#include "platform/qzarmem.h"
#include "platform/qzarstr.h"
#include "platform/rellamo.h"
#include "platform/velkit.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// Builds a form over one global project and prints that project once the form is accepted. The
// fields are given the addresses of the project's members, so the form and the printing share the
// same variables. The project is filled on the first build only, so later builds start from the
// values it then holds. Rows are created first, then linked to the checks that govern them, and
// finally placed in display order in one vertical panel.
constexpr uint16_t ancho_nombre = 30;
constexpr uint16_t ancho_referencia = 20;
constexpr double pascales_por_kilopascal = 1000;

// The project, as the application keeps it.
struct Proyecto
{
    // Null until the first build; this pointer also tells whether the project has been filled.
    WCHAR* nombre = nullptr;
    WCHAR* referencia = nullptr;
    // Counts as the standard tm does: years from 1900 and months from 0, so month 4 is printed as
    // 05.
    pnpanel_fecha_t fecha{};
    uint32_t plantas = 4;
    double altura_planta = 3.05;
    double luz_maxima = 6.4;
    qzbool con_sotano = CIERTO;
    uint32_t plantas_sotano = 1;
    double cota_cimentacion = 4.2;
    qzbool con_muros_pantalla = FALSO;
    double espesor_muro = 0.3;
    // Pressures are held in pascals and shown in kN/m².
    double sobrecarga_uso = 2000;
    qzbool con_nieve = CIERTO;
    double carga_nieve = 400;
    qzbool comprobar_fuego = CIERTO;
    uint32_t resistencia_fuego = 90;
};

// Global because the fields keep pointers into it after the builder has returned.
Proyecto proyecto;

void inicia_proyecto()
{
    if (proyecto.nombre != nullptr)
        return;
    // The text fields receive the address of these pointers, so each must hold a copy of its own
    // and not the literal.
    proyecto.nombre = widestr_nousar_copia(u"Edificio de viviendas Los Almendros", "gallery", __LINE__);
    proyecto.referencia = widestr_nousar_copia(u"7834512VK4773", "gallery", __LINE__);
    proyecto.fecha.tm_year = 2024 - 1900;
    proyecto.fecha.tm_mon = 4;
    proyecto.fecha.tm_mday = 14;
}

// The additional button of the height: a real application would measure it
// in the drawing; here it proposes the usual height. The dialog of the press
// comes in the block's first slot; the answer is a qzbool in the pointer.
void* propone_altura(bloque_parametros_t*)
{
    // Only prints the proposal: the height variable and its field are left as they are.
    std::puts("gallery: the usual storey height is 3.05 m");
    // NOLINTNEXTLINE(performance-no-int-to-ptr): a number, never an address
    return reinterpret_cast<void*>(static_cast<uintptr_t>(CIERTO));
}

// The slot the dialog of the press is written into.
callback_t* callback_altura()
{
    // The null is a placeholder for the slot that receives the dialog.
    return callback_nousar_crea(propone_altura, qzarspy_parametro(1, 8, nullptr));
}

Panel_t* construye()
{
    inicia_proyecto();
    // A reference and not a copy: the addresses taken below must be those of the global project.
    Proyecto& p = proyecto;

    i_edit_t* nombre = pnpanel_ed_texto_u("nombre", u"Nombre de la obra", &p.nombre, ancho_nombre, nullptr);
    pnpanel_ed_set_ed_texto_no_puede_quedar_vacio(nombre);
    pnpanel_ed_set_boton_ayuda_texto_edit_u(nombre, u"El nombre aparece en la cabecera de todos los listados.");
    i_edit_t* referencia =
        pnpanel_ed_texto_u("referencia", u"Referencia catastral", &p.referencia, ancho_referencia, nullptr);
    i_edit_t* fecha = pnpanel_ed_fecha_u("fecha", u"Fecha del cálculo", &p.fecha, nullptr);

    i_edit_t* plantas = pnpanel_ed_ulong_con_texto_unidades_u("plantas", u"Plantas sobre rasante", &p.plantas, 1, 60,
                                                              u"plantas", nullptr);
    pnpanel_ed_set_con_icono_estado(plantas);
    // Icon and message are set once, here. Nothing in this page updates them when the number
    // changes, and the same holds for the warning on the span below.
    pnpanel_ed_muestra_icono_estado(plantas, pnpanel_estado_edit::correcto, u"Dentro del alcance del programa");
    i_edit_t* altura =
        pnpanel_ed_double_u("altura", u"Altura de planta", &p.altura_planta, 2.5, 6, vk_unidad::metros, 0.01, nullptr);
    pnpanel_ed_set_boton_adicional_edit_u(altura, nullptr, u"Proponer", u"Propone la altura habitual",
                                          callback_altura(), nullptr);
    i_edit_t* luz =
        pnpanel_ed_double_u("luz", u"Luz máxima entre pilares", &p.luz_maxima, 1, 20, vk_unidad::metros, 0.01, nullptr);
    pnpanel_ed_set_con_icono_estado(luz);
    pnpanel_ed_muestra_icono_estado(luz, pnpanel_estado_edit::advertencia,
                                    u"Luces de más de 6 m piden forjados de canto");
    pnpanel_ed_set_boton_ayuda_texto_edit_u(luz, u"La mayor distancia entre ejes de pilares de una misma planta.");

    i_edit_t* sotano = pnpanel_ed_check_u("sotano", u"Con sótano", &p.con_sotano, nullptr);
    i_edit_t* plantas_sotano =
        pnpanel_ed_ulong_u("plantas_sotano", u"Plantas bajo rasante", &p.plantas_sotano, 1, 6, nullptr);
    i_edit_t* cota = pnpanel_ed_double_u("cota", u"Cota de cimentación", &p.cota_cimentacion, 0, 30, vk_unidad::metros,
                                         0.01, nullptr);
    // One row with two rules: its own check enables the thickness, and the basement check below
    // governs the row as a whole. As the project starts, the row is visible but its thickness is
    // disabled.
    i_edit_t* muros = pnpanel_ed_check_y_double_u("muros", u"Muros pantalla", &p.con_muros_pantalla,
                                                  pnpanel_visibilidad::activo_si_marcado, nullptr, &p.espesor_muro, 0.2,
                                                  1.5, vk_unidad::metros, 0.01, nullptr);
    for (i_edit_t* e : {plantas_sotano, cota, muros}) {
        pnpanel_ed_set_nivel_indentacion(e, VK_NINGUNO);
        // All three rows show only while the basement check is marked, with the kind that also
        // lays the form out again.
        pnpanel_ed_asocia_edit_a_check_con_tipo_visibilidad(sotano, e,
                                                            pnpanel_visibilidad::visible_si_marcado_redispone);
    }

    // The limits are in pascals like the variable, so 20000 allows up to 20 kN/m², although the
    // user types kilopascals.
    i_edit_t* sobrecarga = pnpanel_ed_double_u("sobrecarga", u"Sobrecarga de uso", &p.sobrecarga_uso, 0, 20000,
                                               vk_unidad::kilopascales, 0.01, nullptr);
    pnpanel_ed_set_boton_ayuda_texto_edit_u(sobrecarga, u"Viviendas: 2,0 kN/m². Zonas comunes: 3,0 kN/m².");
    i_edit_t* nieve =
        pnpanel_ed_check_y_double_u("nieve", u"Carga de nieve", &p.con_nieve, pnpanel_visibilidad::activo_si_marcado,
                                    nullptr, &p.carga_nieve, 0, 5000, vk_unidad::kilopascales, 0.01, nullptr);
    i_edit_t* fuego = pnpanel_ed_check_u("fuego", u"Comprobar la resistencia al fuego", &p.comprobar_fuego, nullptr);
    i_edit_t* minutos = pnpanel_ed_ulong_con_texto_unidades_u("minutos", u"Resistencia exigida", &p.resistencia_fuego,
                                                              30, 240, u"min", nullptr);
    pnpanel_ed_set_nivel_indentacion(minutos, VK_NINGUNO);
    // Uses the kind without a new layout, unlike the basement rows.
    pnpanel_ed_asocia_edit_a_check_con_tipo_visibilidad(fuego, minutos, pnpanel_visibilidad::visible_si_marcado);

    // The function takes exactly 20 rows. There are 19 here and the closing null fills the last
    // place, so one more row can replace it; beyond that another call is needed.
    return pnpanel_crea_en_vertical_edits_20(
        "proyecto", pnpanel_ed_titulo_con_aspecto_u(u"Obra", pnpanel_aspecto_titulo::con_linea), nombre, referencia,
        fecha, pnpanel_ed_separacion_simple(),
        pnpanel_ed_titulo_con_aspecto_u(u"Geometría", pnpanel_aspecto_titulo::con_linea), plantas, altura, luz, sotano,
        plantas_sotano, cota, muros, pnpanel_ed_separacion_simple(),
        pnpanel_ed_titulo_con_aspecto_u(u"Cargas", pnpanel_aspecto_titulo::con_linea), sobrecarga, nieve, fuego,
        minutos, nullptr);
}

// Turns the wide text into UTF-8 for printing, one unit at a time, up to the closing zero. A null
// pointer gives an empty string.
std::string texto(const WCHAR* t)
{
    std::string s;
    for (; t != nullptr && *t != 0; ++t) {
        const auto c = static_cast<uint32_t>(*t);
        // Below 0x80 the unit is its own single byte.
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0x800) {
            // Two bytes: the top five bits go after the 0xC0 mark and the low six after 0x80. The
            // letter ó, 0xF3, becomes 0xC3 0xB3.
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Three bytes carry four, six and six bits: the euro sign, 0x20AC, becomes 0xE2 0x82
            // 0xAC.
            s += static_cast<char>(0xE0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return s;
}

// Prints the variables whatever their checks say, so the number of basement floors appears even
// when there is no basement.
void tras_aceptar()
{
    const Proyecto& p = proyecto;
    // The temporary string lives until the end of the statement, so its characters stay valid
    // during the call.
    gallery_print_value("nombre", "%s", texto(p.nombre).c_str());
    gallery_print_value("referencia", "%s", texto(p.referencia).c_str());
    gallery_print_value("fecha", "%04d-%02d-%02d", p.fecha.tm_year + 1900, p.fecha.tm_mon + 1, p.fecha.tm_mday);
    gallery_print_value("plantas", "%u", p.plantas);
    gallery_print_value("altura de planta", "%.2f m", p.altura_planta);
    gallery_print_value("luz máxima", "%.2f m", p.luz_maxima);
    gallery_print_value("con sótano", "%s", p.con_sotano == CIERTO ? "sí" : "no");
    gallery_print_value("plantas de sótano", "%u", p.plantas_sotano);
    gallery_print_value("cota cimentación", "%.2f m", p.cota_cimentacion);
    gallery_print_value("muros pantalla", "%s, %.2f m", p.con_muros_pantalla == CIERTO ? "sí" : "no", p.espesor_muro);
    // Pascals are divided by 1000 to match the form: 2000 is printed as 2.00 and a snow load of
    // 400 as 0.40.
    gallery_print_value("sobrecarga de uso", "%.2f kN/m2", p.sobrecarga_uso / pascales_por_kilopascal);
    gallery_print_value("nieve", "%s, %.2f kN/m2", p.con_nieve == CIERTO ? "sí" : "no",
                        p.carga_nieve / pascales_por_kilopascal);
    gallery_print_value("fuego", "%s, %u min", p.comprobar_fuego == CIERTO ? "sí" : "no", p.resistencia_fuego);
}

// Registers the page at program start; the order field asks for the first place among the pages.
const GalleryRegistration registro({.nombre = "editforms",
                                    .descripcion = "Edit forms",
                                    .resumen = "A building project's data: texts, numbers with units, a date, checks",
                                    .construye = construye,
                                    .tras_aceptar = tras_aceptar,
                                    .orden = GalleryPage::orden_primera});

} // namespace
