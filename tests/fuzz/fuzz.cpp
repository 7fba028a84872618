/*
 * Starts the toolkit for a fuzz process and drives its dialogs with no one at the screen.
 * `arranca` has to run first: it makes the private directory and installs the error handler and
 * the dialog hook. From then on internal errors gather in one list until `toma_errores` empties
 * it, and the hook hands the pending action to the first dialog that is no message box, then
 * closes it. The key functions are what such actions use to type, and `falla` ends the process
 * with the gathered errors printed.
 */
#include "tests/fuzz/fuzz.h"

#include "host/driver_hooks.h"
#include "host/start.h"

#include "platform/fundal.h"
#include "platform/fundal2.h"
#include "platform/qzarmem.h"
#include "platform/qzassert.h"
#include "platform/velkit.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace vkfuzz {

bool abierto(Dialogo_t* dialogo)
{
    // A dialog with no window counts as closed, which lets the hook ask again after each attempt
    // to close it.
    QDialog* v = vk_host_ventana(dialogo);
    return v != nullptr && v->isVisible();
}

namespace {

// The internal errors since the last look, kept for the report of a broken
// promise.
std::vector<std::string>& errores()
{
    static std::vector<std::string> e;
    return e;
}

/// The largest side of a picture read from disk.
constexpr uint32_t lado_maximo_imagen = 10000;

std::filesystem::path& dir_privado()
{
    static std::filesystem::path dir;
    return dir;
}

void cuenta_error(const char* expresion, const char* modulo, int linea)
{
    errores().push_back(std::string(expresion) + " (" + modulo + ", line " + std::to_string(linea) + ")");
}

void pulsa(QPushButton* boton)
{
    // A dialog may lack the button asked for; the hook then goes on to its next way of closing it.
    if (boton != nullptr)
        boton->click();
}

std::function<void(Dialogo_t*)>& accion_pendiente()
{
    static std::function<void(Dialogo_t*)> accion;
    return accion;
}

// The first dialog takes the target's action; every other one (a message
// box, a nested editor) is answered with OK.
void al_abrir(Dialogo_t* d)
{
    if (accion_pendiente() && !vk_host_es_mensaje(d)) {
        // The action is taken out of the shared slot before it runs, so a dialog opened from
        // inside it finds the slot empty and is just answered, instead of running the same action
        // again.
        const auto accion = std::move(accion_pendiente());
        accion_pendiente() = nullptr;
        accion(d);
        // The action may have closed the dialog itself, and then there are no buttons left to
        // press.
        if (!abierto(d))
            return;
    }
    pulsa(vk_host_boton_ok(d));
    if (abierto(d))
        pulsa(vk_host_boton_cancelar(d));
    // The last resort when neither button closed the window: without it the call that opened the
    // dialog would keep waiting.
    if (abierto(d))
        vk_host_ventana(d)->reject();
}

} // namespace

void arranca(int* argc, char*** argv)
{
    static bool hecho = false;
    if (hecho)
        return;
    hecho = true;
    // mkdtemp writes the final name over the six X in place, so it needs a string of its own to
    // modify. The system's temporary directory is read here, before TMPDIR is changed below.
    std::string plantilla = (std::filesystem::temp_directory_path() / "vormika-fuzz-XXXXXX").string();
    if (mkdtemp(plantilla.data()) == nullptr)
        std::abort();
    const std::filesystem::path dir = plantilla;
    std::filesystem::create_directories(dir / "config");
    std::filesystem::create_directories(dir / "tmp");
    // Both variables are set before the toolkit starts, so that whatever it reads from them at
    // startup already lies in the private directory.
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    setenv("TMPDIR", (dir / "tmp").c_str(), 1);
    dir_privado() = dir;
    error_interno_set_manejador(&cuenta_error);
    vk_host_arranca(argc, *argv, /*sin_pantalla=*/true);
    vk_host_set_gancho_dialogo(&al_abrir);
    // libFuzzer leaves through exit(0) only when all went well; every failure
    // ends with an _Exit of its own code. The toolkit is not torn down then:
    // the statics Qt made while the inputs ran are destroyed by exit in an
    // order of their own, which the application object's end must not meet.
    std::atexit([] {
        // The directory's static was built before this handler was registered, so it is still
        // alive when the handler runs. The error code keeps a failed removal from throwing during
        // exit.
        std::error_code ignorado;
        std::filesystem::remove_all(carpeta(), ignorado);
        std::_Exit(0);
    });
}

const std::filesystem::path& carpeta()
{
    return dir_privado();
}

bool sin_errores()
{
    return errores().empty();
}

size_t toma_errores()
{
    const size_t n = errores().size();
    errores().clear();
    return n;
}

void escribe(const std::filesystem::path& ruta, std::string_view bytes)
{
    std::filesystem::create_directories(ruta.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the bytes have left its
    // buffer before the caller opens the file.
    std::ofstream(ruta, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string lee(const std::filesystem::path& ruta)
{
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::u16string wide(const std::filesystem::path& ruta)
{
    return ruta.u16string();
}

std::vector<std::u16string> textos(ArrCADENA_u array)
{
    std::vector<std::u16string> v;
    if (array == nullptr)
        return v;
    // Each text is copied into the vector before the array that holds it is destroyed.
    for (uint32_t i = 0; i < arr_NumElemsCADENA_u(array); ++i)
        v.emplace_back(arr_GetCADENA_u(array, i));
    arr_DestruyeCADENA_u(&array);
    return v;
}

bool en_dialogo(Panel_t* panel, const std::function<void(Dialogo_t*)>& accion)
{
    accion_pendiente() = accion;
    const uint32_t r = dlgokcan_lanza_u("fuzz", nullptr, u"fuzz", panel, FALSO, 0);
    // If no dialog took the action it is dropped here, since it may hold references to the
    // caller's locals. In contrast, one set through the public `al_abrir` waits until a dialog
    // takes it.
    accion_pendiente() = nullptr;
    return r == vk_respuesta_aceptar;
}

void al_abrir(const std::function<void(Dialogo_t*)>& accion)
{
    accion_pendiente() = accion;
}

Componente_t* busca(Dialogo_t* dialogo, const char* ruta)
{
    const std::function<Componente_t*(Componente_t*, std::string_view)> en = [&](Componente_t* desde,
                                                                                 std::string_view nombre) {
        // The children first, then their subtrees: the nearest of the name.
        const uint32_t n = desde != nullptr ? comp_getNumHijos(desde) : 0;
        for (uint32_t i = 0; i < n; ++i)
            if (nombre == comp_getNombre(comp_getHijo(desde, i)))
                return comp_getHijo(desde, i);
        for (uint32_t i = 0; i < n; ++i)
            if (Componente_t* c = en(comp_getHijo(desde, i), nombre))
                return c;
        return static_cast<Componente_t*>(nullptr);
    };
    Componente_t* c = panel_getComp(dialogo_getPanel(dialogo));
    std::string_view resto = ruta;
    while (c != nullptr && !resto.empty()) {
        // Each turn takes one name off the path: "panel/edit" is cut at 5, "panel" is looked up,
        // and "edit" is then searched below what was found. A name not found ends the loop with
        // null, and an empty path gives the dialog's own panel.
        const size_t barra = resto.find('/');
        c = en(c, resto.substr(0, barra));
        resto = barra == std::string_view::npos ? std::string_view() : resto.substr(barra + 1);
    }
    return c;
}

namespace {

void envia_tecla(QWidget* w, int qt_key, int qt_modifiers, std::u16string_view texto)
{
    if (w == nullptr)
        return;
    // A compound widget may pass its focus to an inner one. A real key would arrive there, so the
    // event is sent there too.
    if (QWidget* foco = w->focusProxy())
        w = foco;
    const auto modificadores = Qt::KeyboardModifiers(qt_modifiers);
    const QString t = QStringView(texto).toString();
    QKeyEvent pulsada(QEvent::KeyPress, qt_key, modificadores, t);
    // sendEvent delivers before it returns, so the event can live on the stack and the key's
    // effects are done when the next one is sent.
    QApplication::sendEvent(w, &pulsada);
    QKeyEvent soltada(QEvent::KeyRelease, qt_key, modificadores, t);
    QApplication::sendEvent(w, &soltada);
}

} // namespace

void tecla(Componente_t* comp, int qt_key, int qt_modifiers, std::u16string_view texto)
{
    envia_tecla(vk_host_widget(comp), qt_key, qt_modifiers, texto);
}

void tecla(Dialogo_t* dialogo, int qt_key, int qt_modifiers, std::u16string_view texto)
{
    envia_tecla(vk_host_ventana(dialogo), qt_key, qt_modifiers, texto);
}

void teclea(Componente_t* comp, std::u16string_view texto)
{
    for (size_t i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i];
        // Qt's codes for letters are those of the capitals, so 'c' becomes Key_A + 2, which is
        // Key_C. Other ASCII characters are their own code, '7' being 0x37, and the rest go as
        // Key_unknown with only their text. A surrogate pair is sent as two keys, one per half.
        const int key = c >= u'a' && c <= u'z' ? Qt::Key_A + (c - u'a') : c < 0x80 ? static_cast<int>(c) : 0;
        tecla(comp, key == 0 ? Qt::Key_unknown : key, 0, texto.substr(i, 1));
    }
}

void comprueba_fichero_de_imagen(uint32_t tipo, const char* extension, const uint8_t* bytes, size_t tamanyo)
{
    const std::filesystem::path ruta = carpeta() / (std::string("imagen") + extension);
    escribe(ruta, std::string_view(reinterpret_cast<const char*>(bytes), tamanyo));
    const std::u16string path = wide(ruta);
    // Counted before the record exists, so the comparison at the end covers all that is created in
    // between.
    const uint64_t bloques = qzarspy_bloques_vivos();

    imagnfic_t* registro = imagnfic_crea_imagen_de_disco(tipo, path.c_str());
    Imagen_t* imagen = imagnfic_imagen_copia(registro);
    const bool valida = imagen_esValida(imagen) == CIERTO;
    // Starts as a value that is no kind, so the comparison with `tipo` below holds only if the
    // check wrote the kind it found.
    uint32_t tipo_leido = vk_tipo_imagen::num_tipos;
    VKFUZZ_CHECK(valida == (imagen_es_fichero_de_imagen_valido_u(path.c_str(), &tipo_leido) == CIERTO));
    uint32_t ancho = 0, alto = 0;
    imagnfic_dimension(registro, &ancho, &alto);
    if (valida) {
        VKFUZZ_CHECK(tipo_leido == tipo);
        VKFUZZ_CHECK(ancho >= 1 && ancho <= lado_maximo_imagen && alto >= 1 && alto <= lado_maximo_imagen);
        uint32_t a = 0, h = 0;
        imagen_getDimension(imagen, &a, &h);
        VKFUZZ_CHECK(a == ancho && h == alto);
        // The two opposite corners: for a picture of 100 by 50 they are (99, 49) and (0, 0). The
        // size was checked to be at least 1, so the subtraction cannot wrap.
        imagen_getPixel(imagen, ancho - 1, alto - 1);
        imagen_getPixel(imagen, 0, 0);
    }
    imagen_destruye(&imagen);

    // The record goes through a save stream even when the file gave no picture, as an empty record
    // must come back equal too.
    qzarsave_flujo_t escrito = qzarsave_crea_escritura();
    imagnfic_graba(registro, escrito);
    size_t n = 0;
    const uint8_t* guardado = qzarsave_bytes(escrito, &n);
    qzarsave_flujo_t leido = qzarsave_crea_lectura(guardado, n);
    imagnfic_t* otra = imagnfic_lee(leido);
    VKFUZZ_CHECK(imagnfic_iguales(registro, otra) == CIERTO);
    // The reader works on bytes obtained from the writer, so the writer is released after it.
    qzarsave_libera(&leido);
    qzarsave_libera(&escrito);
    imagnfic_destruye(&otra);
    imagnfic_destruye(&registro);
    VKFUZZ_CHECK(sin_errores());
    VKFUZZ_CHECK(qzarspy_bloques_vivos() == bloques);
}

void falla(const char* condicion, const char* fichero, int linea)
{
    std::fprintf(stderr, "broken promise: %s (%s, line %d)\n", condicion, fichero, linea);
    // These are the errors not yet taken, which is why `sin_errores` looks at the list without
    // emptying it.
    for (const std::string& e : errores())
        std::fprintf(stderr, "after the internal error: %s\n", e.c_str());
    std::fflush(stderr);
    // abort skips the exit handlers, so the private directory and the file that broke the promise
    // stay on disk.
    std::abort();
}

} // namespace vkfuzz

// Fontconfig keeps caches it never frees once a font is first measured.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer calls this function by name and ignores leaks whose stack matches the pattern.
    return "leak:libfontconfig\n";
}
