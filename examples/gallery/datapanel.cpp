// The data panel page: the design values of three materials, each held at up
// to three levels (what comes with the program, the user's own values for
// every project, and this project's), as a structural application keeps
// them. The three panels open on different levels; their buttons compare two
// levels side by side and copy one over the other. After OK the user's and
// the project's values are printed.
#include "examples/gallery/pages.h"

#include "vormika/comptrio.h"
#include "vormika/pnpanel.h"

#include "platform/qzarmem.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <new>
#include <utility>

namespace {

constexpr uint16_t grosor_marco = 6;
constexpr double precision = 0.01;

// The design values of one material.
struct Material
{
    double resistencia; // characteristic strength, MPa
    double coeficiente; // partial safety factor
    double modulo;      // elastic modulus, GPa
};

Material* nuevo(const Material& m)
{
    return new (qzarspy_nousar_malloc(sizeof(Material))) Material(m);
}

void* copia(const void* m)
{
    return nuevo(*static_cast<const Material*>(m));
}

void* por_defecto()
{
    return nuevo({25, 1.5, 30});
}

void destruye(void** m)
{
    qzarspy_nousar_free_pp(m, sizeof(Material));
}

// Where the application keeps the user's and the project's values.
struct Ajustes
{
    Material* hormigon = nullptr;
    Material* armadura = nullptr;
    Material* acero = nullptr;
};

// The values of each material that come with the program.
const Material hormigon_programa{30, 1.5, 33};
const Material armadura_programa{500, 1.15, 200};
const Material acero_programa{275, 1.05, 210};

Ajustes usuario;
Ajustes obra;

// One slot finder per material: the owner is the user's or the project's
// settings.
void** dame_hormigon(void* ajustes)
{
    return ajustes != nullptr ? reinterpret_cast<void**>(&static_cast<Ajustes*>(ajustes)->hormigon) : nullptr;
}
void** dame_armadura(void* ajustes)
{
    return ajustes != nullptr ? reinterpret_cast<void**>(&static_cast<Ajustes*>(ajustes)->armadura) : nullptr;
}
void** dame_acero(void* ajustes)
{
    return ajustes != nullptr ? reinterpret_cast<void**>(&static_cast<Ajustes*>(ajustes)->acero) : nullptr;
}

Panel_t* con_titulo(Panel_t* panel, const WCHAR* titulo)
{
    pnpanel_pon_titulo_negrita_a_panel_u(titulo, &panel);
    // Given more room than it needs (beside a taller level), it stays at the top.
    panel_alinearPegado(panel, vk_alinea::arriba);
    return panel;
}

// The program's values are only shown: each as its text with its units.
i_edit_t* valor(const WCHAR* titulo, double numero, const WCHAR* unidades)
{
    WCHAR* texto = unidades != nullptr ? copiaforu_nousar_formatea(u"%.2f %s", numero, unidades)
                                       : copiaforu_nousar_formatea(u"%.2f", numero);
    i_edit_t* fila = pnpanel_ed_texto_simple_u(titulo, texto, nullptr);
    widestr_nousar_destruye(&texto, "gallery", __LINE__);
    return fila;
}

Panel_t* consulta(void* datos, const WCHAR* titulo)
{
    const auto* m = static_cast<const Material*>(datos);
    return con_titulo(pnpanel_crea_en_vertical_edits_3("consulta", valor(u"Strength", m->resistencia, u"MPa"),
                                                       valor(u"Safety factor", m->coeficiente, nullptr),
                                                       valor(u"Elastic modulus", m->modulo, u"GPa")),
                      titulo);
}

Panel_t* edicion(void** datos, const WCHAR* titulo)
{
    auto* m = static_cast<Material*>(*datos);
    return con_titulo(
        pnpanel_crea_en_vertical_edits_3(
            "edicion",
            pnpanel_ed_double_sinconv_u("resistencia", u"Strength", &m->resistencia, 5, 1000, u"MPa", precision,
                                        nullptr),
            pnpanel_ed_double_sinconv_u("coeficiente", u"Safety factor", &m->coeficiente, 1, 2, u"", precision,
                                        nullptr),
            pnpanel_ed_double_sinconv_u("modulo", u"Elastic modulus", &m->modulo, 1, 300, u"GPa", precision, nullptr)),
        titulo);
}

Panel_t* material(const char* nombre, const WCHAR* titulo, const Material& programa, comptrio_fncptr_dame_datos_t dame,
                  uint16_t orientacion)
{
    Panel_t* panel =
        comptrio_nousar_panel_edicion(const_cast<Material*>(&programa), &usuario, &obra, dame, &consulta, &edicion,
                                      &copia, &por_defecto, &destruye, nullptr, nullptr, orientacion, FALSO);
    Panel_t* marco = panel_crea(nombre);
    panel_anadePanel(marco, panel);
    panel_setTituloMarco_u(marco, titulo, grosor_marco);
    return marco;
}

Panel_t* construye()
{
    // Concrete has only the program's values yet, reinforcing steel also the
    // user's, structural steel the project's too.
    if (usuario.armadura == nullptr)
        usuario.armadura = nuevo({500, 1.15, 200});
    if (usuario.acero == nullptr)
        usuario.acero = nuevo({275, 1.10, 210});
    if (obra.acero == nullptr)
        obra.acero = nuevo({355, 1.05, 210});
    Panel_t* pagina = panel_creaConDisposicion("materiales", dispcaja_creaCajaHorizontal());
    panel_anadePanel(pagina, material("hormigon", u"Concrete", hormigon_programa, &dame_hormigon,
                                      comptrio_orientacion::lado_a_lado));
    panel_anadePanel(pagina, material("armadura", u"Reinforcing steel", armadura_programa, &dame_armadura,
                                      comptrio_orientacion::lado_a_lado));
    panel_anadePanel(
        pagina, material("acero", u"Structural steel", acero_programa, &dame_acero, comptrio_orientacion::apilado));
    panel_alinearPegado(pagina, vk_alinea::arriba);
    panel_set_margen_entre_celdas(pagina, pnpaleta_tamano(vk_tamano::separacion_simple));
    return pagina;
}

void imprime(const char* nivel, const char* nombre, const Material* m)
{
    if (m == nullptr)
        gallery_printf("%s %s: none\n", nivel, nombre);
    else
        gallery_printf("%s %s: %.2f MPa, factor %.2f, %.2f GPa\n", nivel, nombre, m->resistencia, m->coeficiente,
                       m->modulo);
}

void tras_aceptar()
{
    for (const auto& [nivel, ajustes] : {std::pair{"user", &usuario}, std::pair{"project", &obra}}) {
        imprime(nivel, "concrete", ajustes->hormigon);
        imprime(nivel, "reinforcing steel", ajustes->armadura);
        imprime(nivel, "structural steel", ajustes->acero);
    }
}

const GalleryRegistration registro({.nombre = "datapanel",
                                    .descripcion = "Three-level data",
                                    .resumen = "Material values kept for the program, the user and the project",
                                    .construye = construye,
                                    .tras_aceptar = tras_aceptar});

} // namespace
