// The fetch behind the domestic panel and exit dialog: list 1 of the domestic server, the records of
// apps that are not installed, and a random pick of them. A failed or invalid reply logs
// "获取数据失败" and picks nothing.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/io/JsonNode.h"
#include "services/apps/HttpPostAndGet.h"

struct DomesticAppPick {
    // Asks for list 1 and, when a good reply lands, calls `fill` with the not-installed records. The
    // running exchange is kept in `reply` so that its owner can abort it.
    static engine::Coroutine Fetch(HttpReplyPtr& reply, std::function<void(std::vector<engine::JsonNode>)> fill);
};
