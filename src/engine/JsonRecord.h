#pragma once
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// JSON of plain records: public fields as keys in declared order; reading overwrites only the
// keys present, and a value of the wrong type or shape leaves its field as it was.
//
//   struct Settings { bool sound = true; std::array<int, 3> levels{}; };
//   CK_JSON_RECORD(Settings, sound, levels)   // at namespace scope, beside the record
//
// defines `ToJson(const Settings&)` and `bool FromJson(const nlohmann::ordered_json&, Settings&)`
// (true when the value was an object and every known key in it was taken).

namespace engine {

template <typename T>
concept JsonRecordType = requires(const T& in, T& out, const nlohmann::ordered_json& j) {
    { ToJson(in) } -> std::same_as<nlohmann::ordered_json>;
    { FromJson(j, out) } -> std::same_as<bool>;
};

class JsonRecord {
public:
    using Json = nlohmann::ordered_json;

    // Compact, no spaces: saved records are compared byte for byte. Text that is not UTF-8 is
    // replaced rather than thrown.
    static std::string Dump(const Json& value) {
        return value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    // Nothing for text that is not one JSON value.
    static std::optional<Json> Parse(std::string_view text) {
        Json value = Json::parse(text.begin(), text.end(), nullptr, false);
        if (value.is_discarded()) return std::nullopt;
        return value;
    }

    template <typename T>
    static Json ToValue(const T& value) {
        if constexpr (JsonRecordType<T>) {
            return ToJson(value);
        } else if constexpr (std::is_enum_v<T>) {
            return Json(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (IsSequence<T>::value) {
            Json array = Json::array();
            using Element = typename T::value_type;
            for (const Element& element : value)
                array.push_back(ToValue(element));
            return array;
        } else {
            static_assert(std::is_arithmetic_v<T> || std::is_same_v<T, std::string>,
                          "field type has no JSON form");
            return Json(value);
        }
    }

    template <typename T>
    static bool FromValue(const Json& j, T& out) {
        if constexpr (JsonRecordType<T>) {
            return j.is_object() && FromJson(j, out);
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) return false;
            out = j.get<bool>();
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            if (!FromValue(j, raw)) return false;
            out = static_cast<T>(raw);
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            return IntegerFrom(j, out);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number()) return false;
            const double value = j.get<double>();
            if (!std::isfinite(value) ||
                std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max()))
                return false;
            out = static_cast<T>(value);
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) return false;
            out = j.get<std::string>();
            return true;
        } else {
            return SequenceFrom(j, out);
        }
    }

private:
    template <typename T>
    struct IsSequence : std::false_type {};
    template <typename E, typename A>
    struct IsSequence<std::vector<E, A>> : std::true_type {};
    template <typename E, size_t N>
    struct IsSequence<std::array<E, N>> : std::true_type {};

    template <typename T>
    static bool IntegerFrom(const Json& j, T& out) {
        if (j.is_number_unsigned()) {
            uint64_t v = j.get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
            out = static_cast<T>(v);
            return true;
        }
        if (j.is_number_integer()) {
            int64_t v = j.get<int64_t>();
            if (!std::in_range<T>(v)) return false;
            out = static_cast<T>(v);
            return true;
        }
        return false;
    }

    // A sequence is taken whole or not at all; elements start from the values they replace, so a
    // list of records is read like a record.
    template <typename E, typename A>
    static bool SequenceFrom(const Json& j, std::vector<E, A>& out) {
        if (!j.is_array()) return false;
        std::vector<E, A> next;
        next.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            // A copy, not a reference: std::vector<bool> has no element to refer to.
            E element = i < out.size() ? E(out[i]) : E{};
            if (!FromValue(j[i], element)) return false;
            next.push_back(std::move(element));
        }
        out = std::move(next);
        return true;
    }
    template <typename E, size_t N>
    static bool SequenceFrom(const Json& j, std::array<E, N>& out) {
        if (!j.is_array() || j.size() != N) return false;
        std::array<E, N> next(out);
        for (size_t i = 0; i < N; ++i) {
            if (!FromValue(j[i], next[i])) return false;
        }
        out = next;
        return true;
    }
};

}  // namespace engine

// Applies a macro to each argument (the usual __VA_OPT__ recursion, good for 256 fields).
#define CK_JSON_PARENS ()
#define CK_JSON_EXPAND(...) CK_JSON_EXPAND3(CK_JSON_EXPAND3(CK_JSON_EXPAND3(CK_JSON_EXPAND3(__VA_ARGS__))))
#define CK_JSON_EXPAND3(...) CK_JSON_EXPAND2(CK_JSON_EXPAND2(CK_JSON_EXPAND2(CK_JSON_EXPAND2(__VA_ARGS__))))
#define CK_JSON_EXPAND2(...) CK_JSON_EXPAND1(CK_JSON_EXPAND1(CK_JSON_EXPAND1(CK_JSON_EXPAND1(__VA_ARGS__))))
#define CK_JSON_EXPAND1(...) __VA_ARGS__
#define CK_JSON_FOR_EACH(macro, ...) __VA_OPT__(CK_JSON_EXPAND(CK_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define CK_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(CK_JSON_FOR_EACH_AGAIN CK_JSON_PARENS(macro, __VA_ARGS__))
#define CK_JSON_FOR_EACH_AGAIN() CK_JSON_FOR_EACH_STEP

#define CK_JSON_RECORD_PUT(field) json[#field] = ::engine::JsonRecord::ToValue(record.field);
#define CK_JSON_RECORD_GET(field)                                            \
    if (auto it = json.find(#field); it != json.end()) {                     \
        taken = ::engine::JsonRecord::FromValue(*it, record.field) && taken; \
    }

#define CK_JSON_RECORD(Type, ...)                                            \
    inline nlohmann::ordered_json ToJson(const Type& record) {               \
        nlohmann::ordered_json json = nlohmann::ordered_json::object();      \
        CK_JSON_FOR_EACH(CK_JSON_RECORD_PUT, __VA_ARGS__)                    \
        return json;                                                         \
    }                                                                        \
    inline bool FromJson(const nlohmann::ordered_json& json, Type& record) { \
        if (!json.is_object()) return false;                                 \
        bool taken = true;                                                   \
        CK_JSON_FOR_EACH(CK_JSON_RECORD_GET, __VA_ARGS__)                    \
        return taken;                                                        \
    }
