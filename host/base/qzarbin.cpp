// Project files: our own header, then the project's save stream. The header
// is "VKOB", a format number, the writer's flag and two texts (version and
// patch) each with a 16-bit length, 0xFFFF standing for no text.
#include "platform/qzarbin.h"
#include "platform/qzarstr.h"

#include "host/base/interno.h"
#include "host/base/qzardir_interno.h"
#include "support/check.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

VK_MODULO("qzarbin (host)")

namespace {

constexpr std::array<char, 4> firma = {'V', 'K', 'O', 'B'};
constexpr uint16_t formato = 1;
constexpr uint16_t sin_texto = 0xFFFF;
/// No version text is longer; a longer length is damage.
constexpr uint16_t largo_maximo_texto = 256;

struct Cabecera
{
    uint16_t marca = 0;
    std::optional<std::string> version, parche;
};

/// Where the header's bytes come from: a file, or bytes read already.
class Origen
{
public:
    explicit Origen(FicheroLc_t* f) : fichero_(f) {}
    explicit Origen(std::string_view bytes) : bytes_(bytes) {}
    bool lee(void* destino, size_t n)
    {
        if (n == 0)
            return true;
        if (fichero_ != nullptr)
            return f_lc_fread(destino, 1, n, fichero_) == n;
        if (bytes_.size() < n)
            return false;
        std::memcpy(destino, bytes_.data(), n);
        bytes_.remove_prefix(n);
        return true;
    }

private:
    FicheroLc_t* fichero_ = nullptr;
    std::string_view bytes_;
};

bool lee_u16(Origen& o, uint16_t& valor)
{
    std::array<uint8_t, 2> b{};
    if (!o.lee(b.data(), b.size()))
        return false;
    valor = static_cast<uint16_t>(b[0] | (b[1] << 8));
    return true;
}

bool lee_texto(Origen& o, std::optional<std::string>& texto)
{
    uint16_t largo = 0;
    if (!lee_u16(o, largo))
        return false;
    if (largo == sin_texto) {
        texto.reset();
        return true;
    }
    if (largo > largo_maximo_texto)
        return false;
    std::string t(largo, '\0');
    if (!o.lee(t.data(), largo))
        return false;
    texto = std::move(t);
    return true;
}

std::optional<Cabecera> lee_cabecera(Origen o)
{
    std::array<char, 4> leida{};
    uint16_t version_formato = 0;
    Cabecera c;
    if (!o.lee(leida.data(), leida.size()) || leida != firma || !lee_u16(o, version_formato) ||
        version_formato != formato || !lee_u16(o, c.marca) || !lee_texto(o, c.version) || !lee_texto(o, c.parche))
        return std::nullopt;
    return c;
}

/// The longest header: signature, format, flag, and two texts of the
/// longest length with their lengths.
constexpr size_t largo_maximo_cabecera =
    firma.size() + 2 * sizeof(uint16_t) + 2 * (sizeof(uint16_t) + largo_maximo_texto);

FicheroLc_t* abre(const WCHAR* ruta)
{
    if (vk_host::fichero_consultado(ruta) != nullptr)
        return vk_host::abre_fichero_consultado();
    const std::optional<std::string> r = vk_host::ruta_maquina(ruta);
    return r.has_value() ? f_lc_fopen(r->c_str(), "rb") : nullptr;
}

void pon_u16(std::string& bytes, uint16_t valor)
{
    bytes.push_back(static_cast<char>(valor & 0xFF));
    bytes.push_back(static_cast<char>(valor >> 8));
}

void pon_texto(std::string& bytes, const char* texto)
{
    if (texto == nullptr) {
        pon_u16(bytes, sin_texto);
        return;
    }
    const size_t largo = std::strlen(texto);
    pon_u16(bytes, static_cast<uint16_t>(largo));
    bytes.append(texto, largo);
}

std::optional<std::u16string>& directorio_ejemplos()
{
    static std::optional<std::u16string> d;
    return d;
}

std::u16string directorio_ejemplos_por_defecto()
{
    std::string programa(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", programa.data(), programa.size() - 1);
    if (n <= 0)
        return {};
    programa.resize(static_cast<size_t>(n));
    const size_t barra = programa.rfind('/');
    return vk_host::utf8_a_utf16(programa.substr(0, barra == std::string::npos ? 0 : barra + 1) + "ejemplos");
}

} // namespace

qzbool qzarbin_es_fichero_qzar_valido(const WCHAR* ruta)
{
    // Telling a project file reads no more than a header can take. The file
    // stays open for the reader that usually follows; one that is no
    // project file has nothing more to be asked.
    vk_host::FicheroConsultado* f = vk_host::fichero_consultado(ruta);
    if (f == nullptr)
        f = vk_host::consulta_fichero(ruta);
    if (f == nullptr)
        return FALSO;
    if (lee_cabecera(Origen(vk_host::inicio_consultado(*f, largo_maximo_cabecera))).has_value())
        return CIERTO;
    vk_host::termina_consulta();
    return FALSO;
}

FicheroLc_t* qzarbin_abre_fichero_para_lectura_u(const WCHAR* ruta, char** version, char** parche, uint16_t* marca)
{
    FicheroLc_t* f = abre(ruta);
    if (f == nullptr)
        return nullptr;
    const std::optional<Cabecera> c = lee_cabecera(Origen(f));
    if (!c.has_value()) {
        lc_fclose(&f);
        return nullptr;
    }
    if (version != nullptr)
        *version = c->version.has_value() ? vk_host::copia_ansi(*c->version) : nullptr;
    if (parche != nullptr)
        *parche = c->parche.has_value() ? vk_host::copia_ansi(*c->parche) : nullptr;
    if (marca != nullptr)
        *marca = c->marca;
    return f;
}

qzarsave_flujo_t qzarsave_registra_bin(FicheroLc_t* fichero)
{
    REQUIRE_OR(fichero != nullptr, nullptr);
    // Read in place, in pieces that grow with the file: most project files
    // are small, and a short read is the end of the file, so that reading
    // on would only be told so again.
    std::string resto;
    for (size_t pedido = 512;; pedido = std::min<size_t>(2 * pedido, 1 << 20)) {
        const size_t antes = resto.size();
        resto.resize(antes + pedido);
        const size_t n = f_lc_fread(resto.data() + antes, 1, pedido, fichero);
        resto.resize(antes + n);
        if (n < pedido)
            break;
    }
    return qzarsave_crea_lectura(reinterpret_cast<const uint8_t*>(resto.data()), resto.size());
}

qzbool qzarbin_graba_fichero_u(const WCHAR* ruta, const char* version, const char* parche, uint16_t marca,
                               qzarsave_flujo_t datos)
{
    REQUIRE_OR(version == nullptr || std::strlen(version) <= largo_maximo_texto, FALSO);
    REQUIRE_OR(parche == nullptr || std::strlen(parche) <= largo_maximo_texto, FALSO);
    const std::optional<std::string> r = vk_host::ruta_maquina(ruta);
    if (!r.has_value())
        return FALSO;
    std::string bytes(firma.begin(), firma.end());
    pon_u16(bytes, formato);
    pon_u16(bytes, marca);
    pon_texto(bytes, version);
    pon_texto(bytes, parche);
    if (datos != nullptr) {
        size_t n = 0;
        const uint8_t* cuerpo = qzarsave_bytes(datos, &n);
        bytes.append(reinterpret_cast<const char*>(cuerpo), n);
    }
    return vk_host::graba_entero(*r, bytes) ? CIERTO : FALSO;
}

qzbool qzarbin_es_directorio_ejemplos(const WCHAR* directorio)
{
    if (directorio == nullptr || directorio[0] == 0)
        return FALSO;
    const std::u16string ejemplos = directorio_ejemplos().value_or(directorio_ejemplos_por_defecto());
    return !ejemplos.empty() && vk_host::sin_barra_final(ejemplos) == vk_host::sin_barra_final(directorio) ? CIERTO
                                                                                                           : FALSO;
}

void qzarbin_define_directorio_ejemplos(const WCHAR* directorio)
{
    if (directorio == nullptr)
        directorio_ejemplos().reset();
    else
        directorio_ejemplos() = std::u16string(directorio);
}
