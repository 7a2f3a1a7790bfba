<?xml version="1.0" encoding="UTF-8"?>
<!--
  Quorel design report, Simplified Chinese: the texts of the report page in report_body.xsl, which
  lies beside this sheet and holds every template. reporten.xslt gives the same names in English;
  a label added here needs its translation there.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:import href="report_body.xsl"/>

  <xsl:variable name="lang.code">zh-CN</xsl:variable>
  <xsl:variable name="lang.fonts">"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Microsoft YaHei", "DejaVu Sans", sans-serif</xsl:variable>
  <!-- The first diagram with Chinese labels: "cn_" before the name the result file gives. -->
  <xsl:variable name="lang.chinese">true</xsl:variable>

  <!-- The pipe size warning of a valve: the valve's label leads the sentence. -->
  <xsl:template name="valvesizewarning">
    <xsl:param name="name"/>
    <xsl:param name="high"/>
    <xsl:value-of select="$name"/>
    <xsl:choose>
      <xsl:when test="$high"><xsl:text>管径大于最大规格。</xsl:text></xsl:when>
      <xsl:otherwise><xsl:text>管径小于最小规格。</xsl:text></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- "运行 6 套 + 备用 1 套": skids count in 套, modules in 支. -->
  <xsl:template name="dutystandby">
    <xsl:param name="duty"/>
    <xsl:param name="standby"/>
    <xsl:param name="kind"/>
    <xsl:variable name="unit">
      <xsl:choose>
        <xsl:when test="$kind = 'skids'">套</xsl:when>
        <xsl:otherwise>支</xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:text>运行 </xsl:text><xsl:value-of select="$duty"/><xsl:text> </xsl:text><xsl:value-of select="$unit"/>
    <span class="standby"><xsl:text> + 备用 </xsl:text><xsl:value-of select="$standby"/><xsl:text> </xsl:text><xsl:value-of select="$unit"/></span>
  </xsl:template>

  <!-- ===================================================================== page -->
  <xsl:variable name="txt.title">设计报告：</xsl:variable>
  <xsl:variable name="txt.heading">超滤系统设计报告</xsl:variable>
  <!-- The engine's time unit labels. -->
  <xsl:variable name="txt.unit.day">天</xsl:variable>
  <xsl:variable name="txt.unit.days">天</xsl:variable>
  <xsl:variable name="txt.unit.h">小时</xsl:variable>
  <xsl:variable name="txt.unit.min">分钟</xsl:variable>
  <xsl:variable name="txt.unit.s">秒</xsl:variable>
  <xsl:variable name="txt.yes">是</xsl:variable>
  <xsl:variable name="txt.no">否</xsl:variable>
  <!-- Between the items of a list in a sentence. -->
  <xsl:variable name="txt.listseparator">；</xsl:variable>

  <!-- ===================================================================== project -->
  <xsl:variable name="txt.designer">设计者</xsl:variable>
  <xsl:variable name="txt.date">日期</xsl:variable>
  <xsl:variable name="txt.module">膜组件</xsl:variable>
  <xsl:variable name="txt.summary">设计概要</xsl:variable>
  <xsl:variable name="txt.kf.capacity">净产水能力</xsl:variable>
  <xsl:variable name="txt.kf.capacity.note">净产水量平均值</xsl:variable>
  <xsl:variable name="txt.kf.skids">超滤装置</xsl:variable>
  <xsl:variable name="txt.kf.perskid">每套膜组件数：</xsl:variable>
  <xsl:variable name="txt.kf.modules">膜组件</xsl:variable>
  <xsl:variable name="txt.kf.flux">产水通量</xsl:variable>
  <xsl:variable name="txt.kf.flux.note">设计温度下</xsl:variable>
  <xsl:variable name="txt.kf.energy.note">全部用电设备，按单位产水量计</xsl:variable>
  <xsl:variable name="txt.kf.cost">运行费用</xsl:variable>
  <xsl:variable name="txt.kf.cost.note">电费和药剂费，按单位产水量计</xsl:variable>
  <xsl:variable name="txt.kf.cost.estimate">部分价格未给出，已按默认价格计算</xsl:variable>
  <xsl:variable name="txt.kf.warnings.see">详见下表</xsl:variable>
  <xsl:variable name="txt.kf.warnings.none">所有校核值均在限值范围内</xsl:variable>
  <xsl:variable name="txt.standby">备用</xsl:variable>

  <!-- ===================================================================== diagrams -->
  <xsl:variable name="txt.pfd">工艺流程图</xsl:variable>
  <xsl:variable name="txt.pfd.overview">概览</xsl:variable>
  <xsl:variable name="txt.pfd.skids">超滤装置</xsl:variable>
  <xsl:variable name="txt.pfd.notdrawn">本设计另有投加（图中未画出）：</xsl:variable>

  <!-- ===================================================================== feed and product water -->
  <xsl:variable name="txt.waterclass.waste">污水</xsl:variable>
  <xsl:variable name="txt.waterclass.surfaceturbid">地表水（浊度15 NTU及以上）</xsl:variable>
  <xsl:variable name="txt.waterclass.surfaceclear">地表水（浊度低于15 NTU）</xsl:variable>
  <xsl:variable name="txt.waterclass.sea">海水</xsl:variable>
  <xsl:variable name="txt.waterclass.pretreated">经预处理的地表水</xsl:variable>
  <xsl:variable name="txt.waterclass.municipal">市政自来水</xsl:variable>
  <xsl:variable name="txt.waterclass.ground">地下水</xsl:variable>
  <xsl:variable name="txt.feedwater">进水</xsl:variable>
  <xsl:variable name="txt.watertype">水源类型</xsl:variable>
  <xsl:variable name="txt.temp.min">最低温度</xsl:variable>
  <xsl:variable name="txt.temp.design">设计温度</xsl:variable>
  <xsl:variable name="txt.turbidity">浊度</xsl:variable>
  <xsl:variable name="txt.toc">总有机碳（TOC）</xsl:variable>
  <xsl:variable name="txt.tss">悬浮物（TSS）</xsl:variable>
  <xsl:variable name="txt.designbasis">设计依据</xsl:variable>
  <xsl:variable name="txt.notknown">未知</xsl:variable>
  <xsl:variable name="txt.productwater">产水</xsl:variable>
  <xsl:variable name="txt.sdi">污染指数（SDI）</xsl:variable>

  <!-- ===================================================================== system -->
  <xsl:variable name="txt.system">系统</xsl:variable>
  <xsl:variable name="txt.designmode">设计方式</xsl:variable>
  <xsl:variable name="txt.constantflux">恒通量</xsl:variable>
  <xsl:variable name="txt.constantpressure">恒压</xsl:variable>
  <xsl:variable name="txt.largesystem">大型系统</xsl:variable>
  <xsl:variable name="txt.skids">运行套数</xsl:variable>
  <xsl:variable name="txt.skids.standby">备用套数</xsl:variable>
  <xsl:variable name="txt.modulesperskid">每套膜组件数</xsl:variable>
  <xsl:variable name="txt.modules">运行膜组件数</xsl:variable>
  <xsl:variable name="txt.modules.standby">备用膜组件数</xsl:variable>
  <xsl:variable name="txt.filtrationmode">过滤方式</xsl:variable>
  <xsl:variable name="txt.crossflow">错流</xsl:variable>
  <xsl:variable name="txt.fullflow">全流过滤（死端过滤）</xsl:variable>
  <xsl:variable name="txt.flux.design">产水通量（设计温度）</xsl:variable>
  <xsl:variable name="txt.flux.min">产水通量（最低温度）</xsl:variable>
  <xsl:variable name="txt.cipflux.design">CIP期间产水通量（设计温度）</xsl:variable>
  <xsl:variable name="txt.cipflux.min">CIP期间产水通量（最低温度）</xsl:variable>
  <xsl:variable name="txt.recovery">回收率</xsl:variable>
  <xsl:variable name="txt.tmp.design">初始跨膜压差（设计温度）</xsl:variable>
  <xsl:variable name="txt.tmp.min">初始跨膜压差（最低温度）</xsl:variable>
  <xsl:variable name="txt.skidflow">单套产水流量</xsl:variable>
  <xsl:variable name="txt.outletpressure">产水出口压力</xsl:variable>
  <xsl:variable name="txt.chemstorage">药剂储存</xsl:variable>
  <xsl:variable name="txt.area">膜面积</xsl:variable>
  <xsl:variable name="txt.length">长度</xsl:variable>
  <xsl:variable name="txt.volume">容积</xsl:variable>
  <xsl:variable name="txt.strainer">预过滤器</xsl:variable>
  <xsl:variable name="txt.poresize">孔径</xsl:variable>

  <!-- ===================================================================== backwash, CEB, CIP -->
  <xsl:variable name="txt.backwash">反洗</xsl:variable>
  <xsl:variable name="txt.bwwater">反洗水源</xsl:variable>
  <xsl:variable name="txt.roconcentrate">反渗透浓水</xsl:variable>
  <xsl:variable name="txt.ropermeate">反渗透产水</xsl:variable>
  <xsl:variable name="txt.uffiltrate">超滤产水</xsl:variable>
  <xsl:variable name="txt.ffwater">正洗水源</xsl:variable>
  <xsl:variable name="txt.othersource">其他水源</xsl:variable>
  <xsl:variable name="txt.oxidantdosing">氧化剂投加</xsl:variable>
  <xsl:variable name="txt.atsource">在水源处投加</xsl:variable>
  <xsl:variable name="txt.inbwwater">在反洗水中投加</xsl:variable>
  <xsl:variable name="txt.bwflux">反洗通量</xsl:variable>
  <xsl:variable name="txt.airflow">单支膜组件气洗流量</xsl:variable>
  <xsl:variable name="txt.ffflow">单支膜组件正洗流量</xsl:variable>
  <xsl:variable name="txt.bwinterval">反洗间隔</xsl:variable>
  <xsl:variable name="txt.airinterval">气洗间隔</xsl:variable>
  <xsl:variable name="txt.bwrepeats">反洗重复次数</xsl:variable>
  <xsl:variable name="txt.bwskids">同时反洗套数</xsl:variable>
  <xsl:variable name="txt.bwsteps">反洗步骤</xsl:variable>
  <xsl:variable name="txt.step.airinlet">进气</xsl:variable>
  <xsl:variable name="txt.step.bleed">排放</xsl:variable>
  <xsl:variable name="txt.step.bw1">反洗1</xsl:variable>
  <xsl:variable name="txt.step.bw2">反洗2</xsl:variable>
  <xsl:variable name="txt.step.ff">正洗</xsl:variable>
  <xsl:variable name="txt.step.valveaction">阀门动作</xsl:variable>
  <xsl:variable name="txt.ceb">化学加强反洗（CEB）</xsl:variable>
  <xsl:variable name="txt.cebchemicals">CEB药剂</xsl:variable>
  <xsl:variable name="txt.cebflux">CEB通量</xsl:variable>
  <xsl:variable name="txt.alkinterval">碱性CEB间隔</xsl:variable>
  <xsl:variable name="txt.acdinterval">酸性CEB间隔</xsl:variable>
  <xsl:variable name="txt.dosingtime">加药时间</xsl:variable>
  <xsl:variable name="txt.soaktime">浸泡时间</xsl:variable>
  <xsl:variable name="txt.cip">化学清洗（CIP）</xsl:variable>
  <xsl:variable name="txt.cipchemicals">清洗药剂</xsl:variable>
  <xsl:variable name="txt.acidandalkali">酸和碱</xsl:variable>
  <xsl:variable name="txt.acid">酸</xsl:variable>
  <xsl:variable name="txt.alkali">碱</xsl:variable>
  <xsl:variable name="txt.none">无</xsl:variable>
  <xsl:variable name="txt.cipinterval">CIP间隔</xsl:variable>
  <xsl:variable name="txt.cleanflow">单支膜组件清洗流量</xsl:variable>
  <xsl:variable name="txt.cleantime">清洗时间</xsl:variable>
  <xsl:variable name="txt.cipreuses">清洗液重复使用次数</xsl:variable>
  <xsl:variable name="txt.cipskids">同时清洗套数</xsl:variable>

  <!-- ===================================================================== tables -->
  <xsl:variable name="txt.flowname.feedflow">进水流量</xsl:variable>
  <xsl:variable name="txt.flowname.feednetflow">净进水流量</xsl:variable>
  <xsl:variable name="txt.flowname.filtrategrossflow">毛产水流量</xsl:variable>
  <xsl:variable name="txt.flowname.filtratenetflow">净产水流量</xsl:variable>
  <xsl:variable name="txt.flowname.totalwasteflow">总废水流量</xsl:variable>
  <xsl:variable name="txt.flowname.bwwasteflow">反洗废水流量</xsl:variable>
  <xsl:variable name="txt.flowname.ffwasteflow">正洗废水流量</xsl:variable>
  <xsl:variable name="txt.flowname.cebwasteflow">CEB废水流量</xsl:variable>
  <xsl:variable name="txt.flowname.cipwasteflow">CIP废水流量</xsl:variable>
  <xsl:variable name="txt.flowname.crossflow">错流</xsl:variable>
  <xsl:variable name="txt.flowname.airflow">空气流量</xsl:variable>
  <xsl:variable name="txt.flows">流量</xsl:variable>
  <xsl:variable name="txt.stream">名称</xsl:variable>
  <xsl:variable name="txt.minimum">最小值</xsl:variable>
  <xsl:variable name="txt.maximum">最大值</xsl:variable>
  <xsl:variable name="txt.average">平均值</xsl:variable>

  <xsl:variable name="txt.tankname.oxdtank">氧化剂储罐</xsl:variable>
  <xsl:variable name="txt.tankname.cebacdtank">CEB酸储罐</xsl:variable>
  <xsl:variable name="txt.tankname.cebalktank">CEB碱储罐</xsl:variable>
  <xsl:variable name="txt.tankname.ceboxdtank">CEB氧化剂储罐</xsl:variable>
  <xsl:variable name="txt.tankname.ciptank">CIP清洗水箱</xsl:variable>
  <xsl:variable name="txt.tankname.ufpermeatetank">超滤产水箱</xsl:variable>
  <xsl:variable name="txt.tanks">储罐</xsl:variable>
  <xsl:variable name="txt.tank">储罐</xsl:variable>
  <xsl:variable name="txt.number">数量</xsl:variable>
  <xsl:variable name="txt.notanks">无储罐</xsl:variable>

  <xsl:variable name="txt.valvename.feedvalve">进水阀</xsl:variable>
  <xsl:variable name="txt.valvename.permeatevalve">产水阀</xsl:variable>
  <xsl:variable name="txt.valvename.bwvalve">反洗进水阀</xsl:variable>
  <xsl:variable name="txt.valvename.bwcontvalve">反洗排水阀</xsl:variable>
  <xsl:variable name="txt.valvename.ffvalve">正洗进水阀</xsl:variable>
  <xsl:variable name="txt.valvename.ffcontvalve">正洗排水阀</xsl:variable>
  <xsl:variable name="txt.valvename.airvalve">进气阀</xsl:variable>
  <xsl:variable name="txt.valves">自动阀门</xsl:variable>
  <xsl:variable name="txt.valve">阀门</xsl:variable>
  <xsl:variable name="txt.class">压力等级</xsl:variable>
  <xsl:variable name="txt.velocity">设计流速</xsl:variable>
  <xsl:variable name="txt.pipesize">管径</xsl:variable>
  <xsl:variable name="txt.nominalsize">公称尺寸</xsl:variable>

  <xsl:variable name="txt.chemicalname.feedacid">进水加酸</xsl:variable>
  <xsl:variable name="txt.chemicalname.feedcoagulant">进水混凝剂</xsl:variable>
  <xsl:variable name="txt.chemicalname.bwoxidant">氧化剂</xsl:variable>
  <xsl:variable name="txt.chemicalname.cebacid">CEB酸</xsl:variable>
  <xsl:variable name="txt.chemicalname.cebalkali">CEB碱</xsl:variable>
  <xsl:variable name="txt.chemicalname.ceboxidant">CEB氧化剂</xsl:variable>
  <xsl:variable name="txt.chemicalname.cipacid">CIP酸</xsl:variable>
  <xsl:variable name="txt.chemicalname.cipalkali">CIP碱</xsl:variable>
  <xsl:variable name="txt.chemicalname.cipoxidant">CIP氧化剂</xsl:variable>
  <xsl:variable name="txt.total">合计</xsl:variable>
  <xsl:variable name="txt.chemicals">药剂</xsl:variable>
  <xsl:variable name="txt.use">用途</xsl:variable>
  <xsl:variable name="txt.product">产品</xsl:variable>
  <xsl:variable name="txt.dose">投加量</xsl:variable>
  <xsl:variable name="txt.unitprice">单价</xsl:variable>
  <xsl:variable name="txt.concentration">浓度</xsl:variable>
  <xsl:variable name="txt.density">密度</xsl:variable>
  <xsl:variable name="txt.doseflow">加药流量</xsl:variable>
  <xsl:variable name="txt.consumption">消耗量</xsl:variable>
  <xsl:variable name="txt.consumption.total">总消耗量</xsl:variable>

  <xsl:variable name="txt.powername.feedpump">进水泵</xsl:variable>
  <xsl:variable name="txt.powername.recirclepump">循环泵</xsl:variable>
  <xsl:variable name="txt.powername.backwashpump">反洗泵</xsl:variable>
  <xsl:variable name="txt.powername.cippump">CIP清洗泵</xsl:variable>
  <xsl:variable name="txt.powername.oxidantpump">氧化剂加药泵</xsl:variable>
  <xsl:variable name="txt.powername.cebacidpump">CEB加酸泵</xsl:variable>
  <xsl:variable name="txt.powername.ceboxidantpump">CEB氧化剂加药泵</xsl:variable>
  <xsl:variable name="txt.powername.cebalkalipump">CEB加碱泵</xsl:variable>
  <xsl:variable name="txt.powername.cebdosepumps">CEB加药泵</xsl:variable>
  <xsl:variable name="txt.powername.ciptankheater">CIP水箱加热器</xsl:variable>
  <xsl:variable name="txt.powername.compressor">空压机</xsl:variable>
  <xsl:variable name="txt.powername.valveactuators">阀门执行器</xsl:variable>
  <xsl:variable name="txt.powername.instrumentation">仪表</xsl:variable>
  <xsl:variable name="txt.power">能耗</xsl:variable>
  <xsl:variable name="txt.consumer">用电设备</xsl:variable>
  <xsl:variable name="txt.pumpefficiency">泵效率</xsl:variable>
  <xsl:variable name="txt.motorefficiency">电机效率</xsl:variable>
  <xsl:variable name="txt.head.max">最大扬程</xsl:variable>
  <xsl:variable name="txt.head.design">设计扬程</xsl:variable>
  <xsl:variable name="txt.pumpflow">流量</xsl:variable>
  <xsl:variable name="txt.runningtime">运行时间比例</xsl:variable>
  <xsl:variable name="txt.specificenergy">单位能耗</xsl:variable>
  <xsl:variable name="txt.specificenergy.total">总单位能耗</xsl:variable>
  <xsl:variable name="txt.specificenergy.listed">所列水泵小计</xsl:variable>
  <xsl:variable name="txt.specificenergy.listed.note">全厂总单位能耗（含CIP加热器、空压机、阀门执行器和仪表）见下方电费表。</xsl:variable>

  <!-- ===================================================================== costs -->
  <xsl:variable name="txt.powercost">运行费用：电耗</xsl:variable>
  <xsl:variable name="txt.powercost.note">未给出电价，费用按默认电价计算。</xsl:variable>
  <xsl:variable name="txt.electricityprice">电价</xsl:variable>
  <xsl:variable name="txt.cost">费用</xsl:variable>
  <xsl:variable name="txt.powercost.day">每日电费</xsl:variable>
  <xsl:variable name="txt.powercost.volume">单位产水电费</xsl:variable>
  <xsl:variable name="txt.chemcost">运行费用：药剂</xsl:variable>
  <xsl:variable name="txt.chemcost.note">标有“未给出”的价格未知，相应费用按默认价格计算。</xsl:variable>
  <xsl:variable name="txt.chemical">药剂</xsl:variable>
  <!-- Follows the unit price. -->
  <xsl:variable name="txt.notgiven">（未给出）</xsl:variable>
  <xsl:variable name="txt.chemcost.day">每日药剂费用</xsl:variable>
  <xsl:variable name="txt.chemcost.volume">单位产水药剂费用</xsl:variable>
  <xsl:variable name="txt.totalcost">总运行费用</xsl:variable>
  <xsl:variable name="txt.totalcost.note">部分价格未知，总费用中按默认价格计算。</xsl:variable>
  <xsl:variable name="txt.totalcost.day">每日费用</xsl:variable>
  <xsl:variable name="txt.totalcost.volume">单位产水费用</xsl:variable>

  <!-- ===================================================================== operation tables -->
  <xsl:variable name="txt.intervals">清洗间隔</xsl:variable>
  <xsl:variable name="txt.operation">操作</xsl:variable>
  <xsl:variable name="txt.interval">间隔</xsl:variable>
  <xsl:variable name="txt.duration">持续时间</xsl:variable>
  <xsl:variable name="txt.airscour">气洗</xsl:variable>
  <xsl:variable name="txt.ceb.alkaline">碱性CEB</xsl:variable>
  <xsl:variable name="txt.ceb.acid">酸性CEB</xsl:variable>
  <xsl:variable name="txt.cleaninplace">化学清洗</xsl:variable>
  <xsl:variable name="txt.sequence">反洗操作顺序</xsl:variable>
  <xsl:variable name="txt.step">步骤</xsl:variable>
  <xsl:variable name="txt.step.tobackwash">阀门切换至反洗</xsl:variable>
  <xsl:variable name="txt.step.bwfirst">反洗第一步</xsl:variable>
  <xsl:variable name="txt.step.bwsecond">反洗第二步</xsl:variable>
  <xsl:variable name="txt.step.tofiltration">阀门切换至过滤</xsl:variable>

  <!-- ===================================================================== warnings -->
  <xsl:variable name="txt.warning.filtratefluxlow">设计产水通量低于该应用类型的最小通量。</xsl:variable>
  <xsl:variable name="txt.warning.filtratefluxhigh">设计产水通量高于该应用类型的最大通量。</xsl:variable>
  <xsl:variable name="txt.warning.bwfluxlow">反洗通量低于推荐范围。</xsl:variable>
  <xsl:variable name="txt.warning.bwfluxhigh">反洗通量高于推荐范围。</xsl:variable>
  <xsl:variable name="txt.warning.cebfluxhigh">CEB通量高于最大反洗通量。</xsl:variable>
  <xsl:variable name="txt.warning.gasflowlow">单支膜组件气洗流量低于推荐范围。</xsl:variable>
  <xsl:variable name="txt.warning.gasflowhigh">单支膜组件气洗流量高于推荐范围。</xsl:variable>
  <xsl:variable name="txt.warning.ffflowlow">单支膜组件正洗流量低于推荐范围。</xsl:variable>
  <xsl:variable name="txt.warning.ffflowhigh">单支膜组件正洗流量高于推荐范围。</xsl:variable>
  <xsl:variable name="txt.warning.prodpresslow">产水出口压力低于允许范围。</xsl:variable>
  <xsl:variable name="txt.warning.prodpresshigh">产水出口压力高于允许范围。</xsl:variable>
  <xsl:variable name="txt.warning.mintemplow">最低进水温度低于膜组件的运行温度范围。</xsl:variable>
  <xsl:variable name="txt.warning.mintemphigh">最低进水温度高于膜组件的运行温度范围。</xsl:variable>
  <xsl:variable name="txt.warning.dgntemplow">设计进水温度低于膜组件的运行温度范围。</xsl:variable>
  <xsl:variable name="txt.warning.dgntemphigh">设计进水温度高于膜组件的运行温度范围。</xsl:variable>
  <xsl:variable name="txt.warning.feedntu">进水浊度高于超滤允许的最高浊度。</xsl:variable>
  <xsl:variable name="txt.warning.feedtoc">进水总有机碳高于超滤允许的最高值。</xsl:variable>
  <xsl:variable name="txt.warning.feedtss">进水悬浮物高于超滤允许的最高值。</xsl:variable>
  <xsl:variable name="txt.warning.bwfreqexceeded">反洗间隔超出推荐范围。</xsl:variable>
  <xsl:variable name="txt.warning.bw1durexceeded">反洗第一步时间超出推荐范围。</xsl:variable>
  <xsl:variable name="txt.warning.bw2durexceeded">反洗第二步时间超出推荐范围。</xsl:variable>
  <xsl:variable name="txt.warning.gasfreqexceeded">气洗间隔超出推荐范围。</xsl:variable>
  <xsl:variable name="txt.warning.bleeddurexceeded">排放时间超出推荐范围。</xsl:variable>
  <xsl:variable name="txt.warning.airinletdurexceeded">进气时间超出推荐范围。</xsl:variable>
  <xsl:variable name="txt.warning.ffdurexceeded">正洗时间超出推荐范围。</xsl:variable>
  <xsl:variable name="txt.warning.valveactdurexceeded">阀门动作时间超出推荐范围。</xsl:variable>
  <xsl:variable name="txt.warning.cebsoakdurexceeded">CEB浸泡时间超出推荐范围。</xsl:variable>
  <xsl:variable name="txt.warning.cipfrqexceeded">CIP间隔超出推荐范围。</xsl:variable>
  <xsl:variable name="txt.warning.cipdurexceeded">CIP时间超出推荐范围。</xsl:variable>
  <xsl:variable name="txt.warning.cipflowlow">单支膜组件CIP流量低于推荐范围。</xsl:variable>
  <xsl:variable name="txt.warning.cipflowhigh">单支膜组件CIP流量高于推荐范围。</xsl:variable>
  <xsl:variable name="txt.warning.tmphigh">设计温度下的初始跨膜压差高于最高压力。</xsl:variable>
  <xsl:variable name="txt.warning.feedpresshigh">进水泵设计扬程高于最高压力。</xsl:variable>
  <xsl:variable name="txt.warning.bwpresshigh">反洗泵设计扬程高于最高压力。</xsl:variable>
  <xsl:variable name="txt.warning.gaspresshigh">空压机设计压力高于最高压力。</xsl:variable>
  <xsl:variable name="txt.warnings">设计警告</xsl:variable>
  <xsl:variable name="txt.warning">警告</xsl:variable>
  <xsl:variable name="txt.value">数值</xsl:variable>
  <xsl:variable name="txt.limit">限值</xsl:variable>
  <xsl:variable name="txt.warnings.legend">报告中相关数值旁也标注了对应的警告编号。</xsl:variable>
  <xsl:variable name="txt.nowarnings">无设计警告：所有检查的数值均在限值以内。</xsl:variable>
</xsl:stylesheet>
