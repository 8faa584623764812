/*
 * Requests the domestic app list as a coroutine, checks the reply and passes the filtered records
 * to the caller's `fill`, which is not called on any failure.
 */
#include "services/apps/DomesticAppPick.h"

#include "engine/core/Log.h"
#include "services/apps/Canvas_Start_Honor.h"
#include "services/apps/ServerSettings.h"

engine::Coroutine DomesticAppPick::Fetch(HttpReplyPtr& reply, std::function<void(std::vector<engine::JsonNode>)> fill) {
    const std::string url = ServerSettings::DomesticUrl("/port/api/appList");
    if (url.empty()) co_return;
    HttpReplyPtr mine = HttpPostAndGet::HttpGet(url, "type=1");
    // Stored before the wait so the owner can abort it. `reply` refers to the owner's field, which
    // must outlive this coroutine.
    reply = mine;
    co_await engine::Wait::For(mine);
    if (reply != mine) co_return;  // replaced or stopped meanwhile
    reply = nullptr;
    const engine::JsonNode body = engine::JsonNode::Parse(mine->text());
    if (!body.IsObject() || body["status"].Text() != "success" || !body["data"]["apps"].IsArray()) {
        engine::Log::Info("获取数据失败");
        co_return;
    }
    fill(Canvas_Start_Honor::GetJsonDataList(body["data"]["apps"]));
}
