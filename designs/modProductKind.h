#pragma once
// The three kinds of product and the text each is stored under: "TABKEY" holds the kind's text and
// the kind's text followed by "PRODUCT_ID" the design chosen for it, so the texts never change.
#include <QString>
#include <optional>

enum class ProductKind { Labels, Envelopes, TentCards };

namespace modProductKind {

// The kinds in the order the product window shows their tabs.
inline constexpr ProductKind kAll[] = {ProductKind::Labels, ProductKind::Envelopes, ProductKind::TentCards};

// The stored text of a kind: "Labels", "Envelopes" or "Tent cards".
QString TabKey(ProductKind kind);
// The kind a stored text names, compared exactly (case and blanks included), or nothing: a text
// edited by hand in the settings names no kind.
std::optional<ProductKind> FromTabKey(const QString& text);

} // namespace modProductKind
