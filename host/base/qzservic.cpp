// The system services of this machine, through the service manager's client
// program. The client is started with separate arguments and no shell, and
// every service name comes after "--", so that no name is ever read as an
// option. A machine without the client has no services.
#include "platform/fundalw.h"

#include "host/base/interno.h"
#include "host/base/qzservic_interno.h"
#include "platform/glifora2.h"
#include "platform/qzarproc.h"
#include "platform/qzarstr.h"
#include "support/check.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unistd.h>

VK_MODULO("qzservic (host)")

namespace {

constexpr const char* tipo_servicio = "qzservic_t";

/// Where the client lies on the systems it comes with; PATH is not searched,
/// so that what answers for the service manager is not the user's to choose.
constexpr std::array<const char*, 2> rutas_cliente{"/usr/bin/systemctl", "/bin/systemctl"};

int32_t ejecutor_del_sistema(const std::vector<std::string>& argumentos, std::string& salida, std::string& errores)
{
    for (const char* ruta : rutas_cliente) {
        if (::access(ruta, X_OK) != 0)
            continue;
        std::vector<std::string> con_ruta = argumentos;
        con_ruta.front() = ruta;
        return proceso_ejecuta_y_lee(con_ruta, salida, errores);
    }
    return vk_proceso_no_iniciado;
}

qzservic_ejecutor_t ejecutor = &ejecutor_del_sistema;

/// Runs the client; false when it did not end well.
bool ejecuta(const std::vector<std::string>& argumentos, std::string& salida, std::string& errores)
{
    return !argumentos.empty() && ejecutor(argumentos, salida, errores) == 0;
}

bool es_blanco(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view recorta(std::string_view s)
{
    while (!s.empty() && es_blanco(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && es_blanco(s.back()))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> lineas(std::string_view texto)
{
    std::vector<std::string_view> resultado;
    while (!texto.empty()) {
        const size_t fin = texto.find('\n');
        resultado.push_back(texto.substr(0, fin));
        if (fin == std::string_view::npos)
            break;
        texto.remove_prefix(fin + 1);
    }
    return resultado;
}

WCHAR* a_wide(const std::string& texto)
{
    return glifora2_ANSI_a_UNICODE(texto.c_str());
}

qzservic_t* crea_servicio(const WCHAR* nombre, const WCHAR* descripcion, const WCHAR* ruta, uint32_t estado)
{
    auto* s = vk_host::crea<qzservic_t>();
    s->nombre = widestr_nousar_copia(nombre != nullptr ? nombre : u"", vk_modulo, __LINE__);
    s->descripcion = widestr_nousar_copia(descripcion != nullptr ? descripcion : u"", vk_modulo, __LINE__);
    s->ruta = widestr_nousar_copia(ruta != nullptr ? ruta : u"", vk_modulo, __LINE__);
    s->estado = estado;
    return s;
}

} // namespace

namespace vk_host::servicios {

std::vector<std::string> argumentos_lista()
{
    return {cliente, "list-units", "--type=service", "--all", "--no-legend", "--no-pager", "--plain", "--full"};
}

std::vector<std::string> argumentos_detalles(const std::vector<std::string>& nombres)
{
    std::vector<std::string> a{cliente, "show", "--no-pager",
                               "--property=Id,Description,FragmentPath,ActiveState,SubState,FreezerState", "--"};
    a.insert(a.end(), nombres.begin(), nombres.end());
    return a;
}

std::vector<std::string> argumentos_orden(uint32_t orden, const std::string& nombre)
{
    switch (orden) {
    case vk_orden_servicio::arrancar: return {cliente, "start", "--", nombre};
    case vk_orden_servicio::parar: return {cliente, "stop", "--", nombre};
    case vk_orden_servicio::desinstalar: return {cliente, "disable", "--now", "--", nombre};
    default: return {};
    }
}

std::vector<std::string> nombres_de_lista(const std::string& salida)
{
    std::vector<std::string> nombres;
    for (std::string_view linea : lineas(salida)) {
        linea = recorta(linea);
        const std::string_view nombre = linea.substr(0, linea.find_first_of(" \t"));
        if (!nombre.empty())
            nombres.emplace_back(nombre);
    }
    return nombres;
}

uint32_t estado_de(const std::string& activo, const std::string& subestado, const std::string& congelado)
{
    if (congelado == "frozen")
        return vk_estado_servicio::en_pausa;
    if (congelado == "freezing")
        return vk_estado_servicio::pausando;
    if (congelado == "thawing")
        return vk_estado_servicio::reanudando;
    if (activo == "active" || activo == "reloading")
        return vk_estado_servicio::en_marcha;
    if (activo == "activating" || subestado == "auto-restart")
        return vk_estado_servicio::arrancando;
    if (activo == "deactivating")
        return vk_estado_servicio::parando;
    return vk_estado_servicio::parado;
}

std::vector<Servicio> interpreta_detalles(const std::string& salida)
{
    std::vector<Servicio> servicios;
    Servicio actual;
    std::string activo, subestado, congelado;
    const auto cierra = [&] {
        if (!actual.nombre.empty()) {
            actual.estado = estado_de(activo, subestado, congelado);
            servicios.push_back(std::move(actual));
        }
        actual = {};
        activo.clear(), subestado.clear(), congelado.clear();
    };
    for (std::string_view linea : lineas(salida)) {
        linea = recorta(linea);
        if (linea.empty()) {
            cierra();
            continue;
        }
        const size_t igual = linea.find('=');
        if (igual == std::string_view::npos)
            continue;
        const std::string_view clave = linea.substr(0, igual);
        const std::string valor(linea.substr(igual + 1));
        if (clave == "Id")
            actual.nombre = valor;
        else if (clave == "Description")
            actual.descripcion = valor;
        else if (clave == "FragmentPath")
            actual.ruta = valor;
        else if (clave == "ActiveState")
            activo = valor;
        else if (clave == "SubState")
            subestado = valor;
        else if (clave == "FreezerState")
            congelado = valor;
    }
    cierra();
    std::stable_sort(servicios.begin(), servicios.end(),
                     [](const Servicio& a, const Servicio& b) { return a.nombre < b.nombre; });
    return servicios;
}

} // namespace vk_host::servicios

ArrPuntero qzservic_obtener_lista_de_servicios()
{
    namespace sv = vk_host::servicios;
    ArrPuntero servicios = arr_CreaPunteroConTipo(0, tipo_servicio);
    std::string salida, errores;
    if (!ejecuta(sv::argumentos_lista(), salida, errores))
        return servicios;
    const std::vector<std::string> nombres = sv::nombres_de_lista(salida);
    if (nombres.empty() || !ejecuta(sv::argumentos_detalles(nombres), salida, errores))
        return servicios;
    for (const sv::Servicio& s : sv::interpreta_detalles(salida)) {
        WCHAR* nombre = a_wide(s.nombre);
        WCHAR* descripcion = a_wide(s.descripcion);
        WCHAR* ruta = a_wide(s.ruta);
        arr_AppendPunteroConTipo(servicios, crea_servicio(nombre, descripcion, ruta, s.estado), tipo_servicio);
        glifora2_destruye_UNICODE(&nombre);
        glifora2_destruye_UNICODE(&descripcion);
        glifora2_destruye_UNICODE(&ruta);
    }
    return servicios;
}

void* qzservic_copia(const void* servicio)
{
    REQUIRE_OR(servicio != nullptr, nullptr);
    const auto* s = static_cast<const qzservic_t*>(servicio);
    return crea_servicio(s->nombre, s->descripcion, s->ruta, s->estado);
}

void qzservic_destruye(void** servicio)
{
    REQUIRE(servicio != nullptr);
    auto* s = static_cast<qzservic_t*>(*servicio);
    if (s == nullptr)
        return;
    widestr_nousar_destruye(&s->nombre, vk_modulo, __LINE__);
    widestr_nousar_destruye(&s->descripcion, vk_modulo, __LINE__);
    widestr_nousar_destruye(&s->ruta, vk_modulo, __LINE__);
    vk_host::destruye(&s);
    *servicio = nullptr;
}

qzbool qzservic_ordena(uint32_t orden, const WCHAR* nombre, WCHAR** errores)
{
    if (errores != nullptr)
        *errores = nullptr;
    REQUIRE_OR(nombre != nullptr, FALSO);
    char* ansi = glifora2_UNICODE_a_ANSI(nombre);
    const std::string n = ansi != nullptr ? ansi : "";
    glifora2_destruye_ANSI(&ansi);
    const std::vector<std::string> argumentos = vk_host::servicios::argumentos_orden(orden, n);
    REQUIRE_OR(!argumentos.empty(), FALSO);
    std::string salida, texto_errores;
    if (ejecuta(argumentos, salida, texto_errores))
        return CIERTO;
    if (errores != nullptr && !recorta(texto_errores).empty())
        *errores = a_wide(std::string(recorta(texto_errores)));
    return FALSO;
}

void qzservic_prueba_set_ejecutor(qzservic_ejecutor_t nuevo)
{
    ejecutor = nuevo != nullptr ? nuevo : &ejecutor_del_sistema;
}
