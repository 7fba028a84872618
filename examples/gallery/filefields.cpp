// The file fields page: fields naming an input file, an output file and a
// directory in a temporary directory; a temporary text file edited in place,
// with find and replace over its text; and a button from which the file can
// be dragged out to a folder or another program.
#include "examples/gallery/pages.h"

#include "vormika/dropcomp.h"
#include "vormika/edfictxt.h"
#include "vormika/pnlfind.h"
#include "vormika/pnpanel.h"
#include "vormika/pnselfic.h"

#include "platform/glifora2.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Keeps one text file open in an editor, with three file-name fields above it and two buttons
// below. All parts share s_estado: construye fills it, and the search callbacks get it back as
// their untyped data pointer. Searches read the text from the edit component each time, so they
// see what the user has just typed. Accepting the page saves the file through guarda; tras_aceptar
// then prints the names, frees them and resets the state, so the save must come before it.
struct Estado
{
    edicion_t* edicion = nullptr;
    Componente_t* area = nullptr;
    size_t desde = 0;
    WCHAR* buscado = nullptr;
    std::string fichero;
    /// The names of the three file-name fields.
    WCHAR* entrada = nullptr;
    WCHAR* salida = nullptr;
    WCHAR* directorio = nullptr;
};

Estado s_estado;

// An unset or empty TMPDIR falls back to /tmp. Creating the inner folder creates its parents too,
// and it is no error if they already exist, so this can be called repeatedly.
fs::path directorio_muestra()
{
    const char* tmp = std::getenv("TMPDIR");
    fs::path dir = fs::path(tmp != nullptr && tmp[0] != 0 ? tmp : "/tmp") / "vormika-gallery-filefields";
    fs::create_directories(dir / "Resultados");
    return dir;
}

// Returns a new copy that the receiver must destroy. Each byte becomes one UTF-16 unit, which is
// right only for ASCII.
WCHAR* wide(const fs::path& p)
{
    const std::string s = p.string();
    const std::u16string w(s.begin(), s.end()); // the sample paths are ASCII
    return widestr_nousar_copia(w.c_str(), "gallery", __LINE__);
}

fs::path fichero_muestra()
{
    fs::path p = directorio_muestra() / "Cargas de viento.txt";
    // Binary mode keeps the line ends exactly as written. The file is truncated, so each opening
    // of the page starts from this same text, and the temporary stream closes at the end of the
    // statement, before construye reads the file.
    std::ofstream(p, std::ios::binary) << "; Cargas de viento de la nave\r\n"
                                          "zona = II\r\n"
                                          "presion_basica = 0.42 kN/m2\r\n"
                                          "coeficiente_exposicion = 2.1\r\n"
                                          "; presion = presion_basica * coeficiente\r\n";
    return p;
}

// The underscore counts as part of a word, as in an identifier. The cast is needed because isalnum
// is undefined for negative char values.
bool es_palabra(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The next occurrence at or after `desde`, or npos.
size_t busca_en(const std::string& texto, const std::string& buscado, size_t desde, qzbool entera, qzbool mayusculas)
{
    const auto igual = [&](char a, char b) {
        return mayusculas == CIERTO
                   ? a == b
                   : std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    // Adding on the left avoids the unsigned wrap that subtracting would give when the searched
    // text is longer than the whole. A `desde` past the end simply finds nothing.
    for (size_t i = desde; i + buscado.size() <= texto.size(); ++i) {
        if (!std::equal(buscado.begin(), buscado.end(), texto.begin() + static_cast<std::ptrdiff_t>(i), igual))
            continue;
        const size_t fin = i + buscado.size();
        if (entera == CIERTO && ((i > 0 && es_palabra(texto[i - 1])) || (fin < texto.size() && es_palabra(texto[fin]))))
            continue;
        return i;
    }
    return std::string::npos;
}

// Finds the next match, selects it and returns 1, or returns 0 and leaves the selection and
// `desde` alone. A `desde` left beyond a text that has since become shorter does no harm, as the
// search then starts again from the top.
int16_t busca(void* dato, const char* buscado, qzbool entera, qzbool mayusculas)
{
    auto* e = static_cast<Estado*>(dato);
    const std::string texto = comp_getTexto(e->area);
    size_t i = busca_en(texto, buscado, e->desde, entera, mayusculas);
    if (i == std::string::npos)
        i = busca_en(texto, buscado, 0, entera, mayusculas); // round to the top once
    if (i == std::string::npos)
        return 0;
    const auto largo = static_cast<uint32_t>(std::string_view(buscado).size());
    edittext_seleccionaFragmento(e->area, static_cast<uint32_t>(i), largo);
    // Moves past the match, so that the next call does not find it again: a hit of 7 characters at
    // 42 continues from 49.
    e->desde = i + largo;
    return 1;
}

// Searches from the top of the text and not from `desde`, so it changes the first match in the
// file, and it does not move `desde`.
int16_t reemplaza(void* dato, const char* buscado, const char* reemplazo, qzbool entera, qzbool mayusculas)
{
    auto* e = static_cast<Estado*>(dato);
    std::string texto = comp_getTexto(e->area);
    const size_t i = busca_en(texto, buscado, 0, entera, mayusculas);
    if (i == std::string::npos)
        return 0;
    texto.replace(i, std::string_view(buscado).size(), reemplazo);
    comp_setTexto(e->area, texto.c_str());
    // Done after the whole text has been set, with the length of the replacement, so that the new
    // words are the ones selected.
    edittext_seleccionaFragmento(e->area, static_cast<uint32_t>(i),
                                 static_cast<uint32_t>(std::string_view(reemplazo).size()));
    return 1;
}

// Returns whether anything changed, 1 or 0, not how many replacements were made.
int16_t reemplaza_todo(void* dato, const char* buscado, const char* reemplazo, qzbool entera, qzbool mayusculas)
{
    auto* e = static_cast<Estado*>(dato);
    std::string texto = comp_getTexto(e->area);
    int16_t cambios = 0;
    // Continues after the replacement, so inserted text is not searched again: turning "m" into
    // "mm" at offset 10 resumes at 12 and cannot go on for ever.
    for (size_t i = busca_en(texto, buscado, 0, entera, mayusculas); i != std::string::npos;
         i = busca_en(texto, buscado, i + std::string_view(reemplazo).size(), entera, mayusculas)) {
        texto.replace(i, std::string_view(buscado).size(), reemplazo);
        cambios = 1;
    }
    // The component is written once, after all replacements, and left untouched if there were
    // none.
    if (cambios != 0)
        comp_setTexto(e->area, texto.c_str());
    return cambios;
}

void abre_buscar(Evento_t* evento, bloque_parametros_t*)
{
    // The first argument comes back as `dato` in the three callbacks, which cast it to Estado, so
    // it must be the address of an Estado. The searched text is kept in the state and outlives the
    // dialog.
    pnlfind_nousar_dialogo_reemplazar(&s_estado, busca, reemplaza, reemplaza_todo, dialogo_getDialogoAccion(evento),
                                      &s_estado.buscado);
}

void guarda(Evento_t*, bloque_parametros_t*)
{
    edfictxt_edicion_guardaFichero(s_estado.edicion);
}

void destruye_edicion(void** dato)
{
    edfictxt_destruye(reinterpret_cast<edicion_t**>(dato));
}

// Makes a new wide copy of the path at each request.
WCHAR* fichero_a_arrastrar(void* dato)
{
    return wide(static_cast<Estado*>(dato)->fichero);
}

/// A row of the fields' grid: its title, centred on the field, and the field.
void fila(Panel_t* campos, uint32_t n, const WCHAR* titulo, Panel_t* campo)
{
    Panel_t* texto = panel_crea("titulo");
    panel_anade(texto, sttext_creaSimple_u(titulo));
    panel_alinear(texto, vk_alinea::centro_vertical);
    panel_setEnGrid(campos, n, 0, texto);
    panel_setEnGrid(campos, n, 1, campo);
}

Panel_t* campos_de_fichero()
{
    const fs::path dir = directorio_muestra();
    // The page opened again after Cancel: the names it made then go first.
    for (WCHAR** nombre : {&s_estado.entrada, &s_estado.salida, &s_estado.directorio})
        widestr_nousar_destruye(nombre, "gallery", __LINE__);
    // The names are set before the fields are built, since each field is given the address of its
    // pointer. The pointers live in s_estado and so outlast the panel.
    s_estado.entrada = wide(dir / "Cargas de viento.txt");
    s_estado.salida = wide(dir / "Resultados" / "Informe de cargas.txt");
    s_estado.directorio = wide(dir / "Resultados");
    Panel_t* campos = panel_creaConDisposicion("campos", dispcaja_creaGrid(3, 2));
    fila(campos, 0, u"Wind loads:",
         pnselfic_panel_nombre_fichero_entrada_u(u"*.txt", nullptr, &s_estado.entrada, nullptr));
    fila(campos, 1, u"Report:", pnselfic_panel_nombre_fichero_salida_u(u"*.txt", nullptr, &s_estado.salida, nullptr));
    fila(campos, 2, u"Results folder:", pnselfic_panel_nombre_directorio_u(nullptr, &s_estado.directorio, nullptr));
    panel_setColumnaDeTamanoFijo(campos, 0);
    // Room between the longest title and its field.
    panel_setSeparacionColumna(campos, 0, 0, pnpaleta_tamano(vk_tamano::separacion_simple));
    panel_set_margen_entre_celdas(campos, pnpaleta_tamano(vk_tamano::marco_pequeno));
    panel_setMargenVertical(campos, 0, pnpaleta_tamano(vk_tamano::separacion_doble));
    pnpanel_pon_titulo_a_panel_u(u"File names, written on OK", &campos);
    return campos;
}

Panel_t* construye()
{
    s_estado.fichero = fichero_muestra().string();
    // Sets s_estado.edicion, which the read on the next line and the two hooks below depend on.
    Panel_t* editor = edfictxt_panelEditIndividual(&s_estado.edicion);
    edfictxt_edicion_leeFichero(s_estado.fichero.c_str(), nullptr, nullptr, CIERTO, s_estado.edicion);
    // The first child of the editor's panel is the text component that the search callbacks read
    // and select in.
    s_estado.area = comp_getHijo(panel_getComp(editor), 0);
    // Ties the edition's lifetime to the panel's component, which is why tras_aceptar only drops
    // the pointer and does not destroy it.
    comp_destruyeDato(panel_getComp(editor), "struct edicion_t *", s_estado.edicion, destruye_edicion);
    comp_anadeReceptorComp(panel_getComp(editor), rcpcomp_creaConDato(vk_evento::aceptado, guarda, nullptr));

    Panel_t* botones = panel_creaConDisposicion("botones", dispcaja_creaCajaHorizontal());
    panel_anade(botones, boton_crea_u("buscar", u"Find and replace...", rcpaccion_creaConDato(abre_buscar, nullptr)));
    // Has no click action; the button serves as the place where the drag starts.
    Componente_t* arrastre = boton_crea_u("arrastre", u"Drag the file out from here", nullptr);
    dropcomp_nousar_prepara_DragDrop_modo_copia(arrastre, &s_estado, fichero_a_arrastrar, nullptr);
    panel_anade(botones, arrastre);
    panel_alinearPegado(botones, vk_alinea::izquierda);
    panel_setMargenVertical(botones, pnpaleta_tamano(vk_tamano::separacion_simple), 0);

    // Takes the address of `editor` and so may change which panel it names; the child lookup and
    // the hooks above are done on the inner panel first.
    pnpanel_pon_titulo_a_panel_u(u"A text file, saved on OK", &editor);
    return pnpanel_crea_en_bordes_3_norte_centro_sur("filefields", campos_de_fichero(), editor, botones,
                                                     pnpanel_margen_celdas::sin_margen);
}

void tras_aceptar()
{
    for (auto [titulo, nombre] :
         {std::pair{"input file", &s_estado.entrada}, std::pair{"output file", &s_estado.salida},
          std::pair{"directory", &s_estado.directorio}}) {
        char* ansi = glifora2_UNICODE_a_ANSI(*nombre);
        gallery_print_value(titulo, "%s", ansi != nullptr ? ansi : "");
        glifora2_destruye_ANSI(&ansi);
        // Freed through the pointer's address, once its value has been printed.
        widestr_nousar_destruye(nombre, "gallery", __LINE__);
    }
    widestr_nousar_destruye(&s_estado.buscado, "gallery", __LINE__);
    // Clears the pointers just freed and puts `desde` back to 0, so the next opening starts
    // afresh.
    s_estado = Estado{};
}

const GalleryRegistration registro({.nombre = "filefields",
                                    .descripcion = "File fields and text files",
                                    .resumen = "File and folder fields, a text file edited in place, find and replace",
                                    .construye = construye,
                                    .tras_aceptar = tras_aceptar});

} // namespace
