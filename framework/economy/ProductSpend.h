#pragma once

#include <functional>
#include <string>

namespace kavrel::inline NarvLib {

/// Spends `price` units of an exchange product, counted in the preferences under `key`, on what `buy` gives,
/// under the rule of GInventory. The count goes down at once, for whatever `buy` shows, but reaches the disk
/// only after everything that `buy` writes has. When a file that it writes fails, the purchase and the spend
/// both stand in memory, and the spend waits off the disk until that file has been written again: so a
/// restart finds both or neither, or the purchase alone, once. What `buy` leaves to the preferences goes to
/// the disk in one write with the spend. True once the spend is on disk.
bool SpendProduct(const std::string& key, int price, const std::function<void()>& buy);

}  // namespace kavrel::inline NarvLib
