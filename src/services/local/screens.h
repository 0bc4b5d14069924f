#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Services {

// What the stand-ins show the player. Both screens are modal until they answer, which they do exactly once.
class Screens {
public:
    virtual ~Screens() = default;

    // The price in US dollars; none for a product that is not on sale.
    virtual std::optional<float> PriceOf(const std::string& sku) const = 0;

    virtual void ShowCheckout(const std::string& sku, std::function<void(bool bought)> answer) = 0;
    virtual void ShowTrailer(std::function<void(bool watched)> answer) = 0;
};

}  // namespace Services
